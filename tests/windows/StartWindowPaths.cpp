/*
 * Registers, during static initialisation, the widget paths that the start, version, login, login
 * tips, notice window and notice cell templates are expected to hold.
 */
#include "TemplatePathTable.h"

static const int startWindowPaths = addTemplatePaths({
    {"Prefabs/UI/UIStart", {"ContentRoot/StartGameBtn"}},
    {"Prefabs/UI/UIVersion", {"ContentRoot/UpdateBtn", "ContentRoot/ExitBtn"}},
    {"Prefabs/UI/UILogin", {"LoginBtn", "ExitBtn", "ShowPasswdBtn", "AccountInput", "PasswordInput"}},
    {"Prefabs/UI/UILoginTips", {"ContentRoot/ExitBtn"}},
    {"Prefabs/UI/UINotice", {"ContentRoot/NoticePanel"}},
    {"Prefabs/UI/NoticeCell", {"Bg/Text"}},
});
