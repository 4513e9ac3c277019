// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Replacing a small file whole, so that a crash or a kill at any moment leaves either the
// old contents or the new ones, never a mix: the platform part of the settings save. Each
// platform has its own implementation file of these two functions (FileReplacePosix.cpp;
// one for Windows beside it); nothing else of the program touches the platform here.

#include <string>
#include <string_view>

namespace FileReplace {

// Writes Data to a new temporary file beside the target, flushes it to disk and renames it
// over the target, whose permissions it takes. The target is the file at Path or, when
// Path is a symbolic link, the file the link names (the link stays a link). Only a regular
// file is replaced, or a new one created where nothing is; a folder, device, FIFO or
// socket at the target, a target the user may not write, or a broken link is refused.
// Before the write, stale temporaries beside the target are removed (below).
// True when the new contents are in place. On false the target and its folder are as they
// were: nothing replaced, no temporary left.
bool ReplaceFile(const std::string& Path, std::string_view Data);

// Removes, beside the file at Path, the temporaries that ReplaceFile left when its process
// was killed between creating one and the rename. A temporary is named after the process
// that made it and is removed only when that process is known to be gone: one of a
// process that still runs, whoever owns it, is left alone, and so is every other name.
// Reports nothing; a folder that cannot be read is left as it is.
void RemoveStaleTemporaries(const std::string& Path);

}  // namespace FileReplace
