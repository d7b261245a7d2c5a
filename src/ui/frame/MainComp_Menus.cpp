#include "ui/frame/MainComp.h"

// The tool bar's menus: FILE, EDIT, PARAM, SEND and MODEL.

void MainComp::showFileMenu() {}

void MainComp::showEditMenu() {}

void MainComp::showParamMenu() {}

void MainComp::showSendMenu() {}

void MainComp::showModelMenu() {}
