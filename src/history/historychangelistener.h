#pragma once

namespace Mivo {
namespace History {

// Hears the seven change kinds that undo, redo and command sets deliver: kind 0 is
// UpdateActions, 1 OnObjectsChanged and so on, in the order declared here.
class HistoryChangeListener
{
public:
    virtual ~HistoryChangeListener() = default;

    virtual void UpdateActions() = 0;
    virtual void OnObjectsChanged() = 0;
    virtual void OnLayersChanged() = 0;
    virtual void RepaintVolumeViews() = 0;
    virtual void RepaintModelViews() = 0;
    virtual void RepaintViews() = 0;
    virtual void UpdateLayoutContents() = 0;
};

} // namespace History
} // namespace Mivo
