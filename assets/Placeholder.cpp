// Until the pictures land, the assets library needs one translation unit.
