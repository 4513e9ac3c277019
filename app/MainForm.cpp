#include "MainForm.h"

#include <QCoreApplication>

#include "TrayIcon.h"

// The form's creation: its controls with their design settings, in stacking order (a
// later control lies above an earlier one), then the tray icon's end of loading, then the
// create handler.
TForm1::TForm1(QWidget* Parent) : QWidget(Parent) {
    OwnExecutable_ = QCoreApplication::applicationFilePath();
    CreateWindowFrame();
    CreatePhaseGroup();
    CreateHelpPanel();
    CreatePrincipalPhaseGroup();
    CreateDateGroup();
    CreateDataGroup();
    CreatePictureButtons();
    CreateOptions();
    CreateAboutGroup();
    CreateMapGroup();
    CreateCoordinateGroup();
    CreateTimeZoneGroup();
    CreateTimers();
    CreateTray();
    Traymoon->Loaded();
    FormCreate();
}
