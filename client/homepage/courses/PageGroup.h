// Which page numbers the pager shows: pages come in groups of ten, 1 to 10, 11 to 20 and so on.
#pragma once

struct PageGroup {
    static constexpr int size = 10;

    int firstPage = 1;
    int count = 0; ///< Less than `size` in the last group.

    /// The group that holds `page`.
    static PageGroup around(int page, int totalPages);
};
