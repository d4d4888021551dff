#pragma once

#include <functional>

namespace Tarnwick {

class IAllyInst;

/// The ally that waits for the player to choose its slot, because none was free. It is never saved.
class IAllySelectionInst {
public:
    static constexpr int NONE = -1;

    virtual ~IAllySelectionInst() = default;

    virtual int SelectedAllyID() const = 0;
    virtual bool IsSelectAlly() const = 0;
    /// Null without a selection.
    virtual const IAllyInst* SelectedAlly() const = 0;
};

class AllySelectionInst final : public IAllySelectionInst {
public:
    explicit AllySelectionInst(std::function<const IAllyInst*(int allyID)> getAlly) : _getAlly(std::move(getAlly)) {}

    void SelectAlly(int allyID) { _selectedAllyID = allyID; }

    int SelectedAllyID() const override { return _selectedAllyID; }
    bool IsSelectAlly() const override { return _selectedAllyID != NONE; }
    const IAllyInst* SelectedAlly() const override { return IsSelectAlly() ? _getAlly(_selectedAllyID) : nullptr; }

private:
    int _selectedAllyID = NONE;
    std::function<const IAllyInst*(int allyID)> _getAlly;
};

}  // namespace Tarnwick
