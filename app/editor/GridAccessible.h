#pragma once

#include "app/editor/PermissionGrid.h"

class QAccessibleEvent;
class QAccessibleInterface;

namespace trq::app::editor {

// Makes Qt's accessibility describe every PermissionGrid as a table of checkable cells; once
// per program, any number of calls.
void installGridAccessibility();

// The accessible cell of `grid` at `cell`.
QAccessibleInterface* gridCellInterface(const PermissionGrid* grid, PermissionGrid::Cell cell);

// Tells a screen reader that the cells it has seen of `grid` have new names, after a language
// switch.
void announceCellNames(const PermissionGrid* grid);

// Tells a screen reader what the grid did: through Qt's accessibility, or to the listener
// installed here instead (Qt passes nothing on while no screen reader is active, as on the
// offscreen platform of the tests). Returns the listener before; nullptr for Qt's.
using GridAnnouncementListener = void (*)(QAccessibleEvent* event);
GridAnnouncementListener setGridAnnouncementListener(GridAnnouncementListener listener);
void announceGridEvent(QAccessibleEvent* event);

}  // namespace trq::app::editor
