#pragma once

// What the tip bar, the opening, the celebration and the workers need from the game
// controller. The game controller implements it and registers itself in `instance` in its
// creation step; while none is registered the shell's controllers skip these calls.
class ShellGameLink {
public:
    static ShellGameLink* instance;

    virtual ~ShellGameLink() = default;

    // The planet the ship is on (the game controller's `m_iNowPlanet`).
    virtual int GetNowPlanet() const = 0;
    // The factory level in use on the current planet (`m_iFactoryLv`).
    virtual int GetFactoryLv() const = 0;
    // Equips the level whose purchase the celebration has been showing.
    virtual void BuyUpgradeApply() = 0;
    // Writes the record to the save file (the data owner's `Save`).
    virtual void Save() = 0;
};
