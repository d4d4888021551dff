#pragma once

#include "foundation/ui/ui_base.h"

/// Keeps track of the one view that is mounted.
namespace Quillane::AssignHelper {

/// Replaces the mounted view. A missing view is logged and refused.
bool MountUI(IClickEventable* view);

/// Nothing happens unless `view` is the mounted one.
void UnmountUI(const IClickEventable* view);

/// None after it was unmounted or destroyed.
IClickEventable* MountedUI();

}  // namespace Quillane::AssignHelper
