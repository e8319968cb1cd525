// The stages of start-up that need no window, in the order in which main() runs them.
#pragma once

#include <QString>

/// Registers the ":/res/" tree and gives the application its icon.
void loadResources();

/// Sets the data directory, opens "config.ini" and reads the two hosts, writing the default for a missing
/// one.
void openSettings();

/// When an installer left "NewUpdate.exe" in `programDir`: empties the data directory, removes that marker
/// and returns true. A marker that could not be removed counts only at the first start after it was left.
bool consumeUpdateMarker(const QString& programDir);

/// Installs the message log when "set/MsgOutput" is "1".
void startMessageLog();

/// Makes the cache folders and the default head picture where they are missing.
void prepareCacheFolders();

/// Ends the process at once with code 0, whatever windows, requests and event loops are open.
[[noreturn]] void exitProcess();
