// The rules of the side list: how many tiles it has, which cameras they show, and how it pages.
#pragma once

#include "classroom/media/RoomMedia.h"

/// What the tiles show at the moment, as media keys in tile order; empty tiles are left out.
struct ShownMedia {
    QStringList side;
    QStringList big;
    int sideTileCount = 0;
};

enum class PageDirection { Up, Down };

/// The cameras that the side list should show: the pinned ones, then the people it shows already, then
/// whoever else has room. Never one that the big area shows, and at most `sideTileCount`.
QStringList chooseSideList(const RoomMedia& room, const ShownMedia& shown, PinnedUsers pinned);

/// The next or previous page of the side list. The pinned cameras stay on every page; the rest wraps around.
QStringList turnSideListPage(const RoomMedia& room, const ShownMedia& shown, PinnedUsers pinned,
                             PageDirection direction);

/// Whether the side tiles are all in use and there are cameras that no tile shows.
bool needsPaging(const RoomMedia& room, const ShownMedia& shown);

struct SideTileLayout {
    int count = 0;
    int tileHeight = 0;
};

/// As many tiles of at least 150 pixels as fit, stretched to fill the height.
SideTileLayout sideTileLayout(int availableHeight);

/// Decides when the side panel opens and closes by itself.
struct SidePanelState {
    enum class Change { None, Open, Close };

    /// The user opened the panel with its button, so it stays open even when it is empty.
    bool m_IfMediaShowByHand = false;
    /// The side tiles that were in use at the last refresh.
    int m_LeftMediaCount = 0;

    /// The panel closes with its last camera and opens with its first; in between it is left to the user.
    Change update(int tilesInUse);
};
