/*
 * Integer division finds the group: page 21 of 23 gives pagesBefore 20, firstPage 21 and count 3.
 */
#include "homepage/courses/PageGroup.h"

#include <algorithm>

PageGroup PageGroup::around(int page, int totalPages)
{
    const int pagesBefore = (page - 1) / size * size;
    return {pagesBefore + 1, std::clamp(totalPages - pagesBefore, 0, size)};
}
