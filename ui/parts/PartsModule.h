#pragma once

#include "calc/tank/TuningSolver.h"

#include <QtPlugin>

#include <memory>

// The parts window as the main window uses it. The window's code, with the dial's printing and
// the libraries that takes, is a module of its own, loaded when the window is first asked for:
// the program starts without it.
class PartsWindowInterface {
public:
    virtual ~PartsWindowInterface() = default;

    // Analyses a calculation's inputs with the choices made in the window, and shows it
    // in the window, brought to the front.
    virtual void ShowAnalysis(const calc::TuningInputs &inputs) = 0;
    // The same while the window is open, left where it is: the user works in the main window.
    virtual void Follow(const calc::TuningInputs &inputs) = 0;
    // The calculation is gone: nothing to show, nothing to copy.
    virtual void ShowNoCalculation() = 0;
    virtual bool IsOpen() const = 0;
};

// What the module gives: a new parts window.
class PartsModule {
public:
    virtual ~PartsModule() = default;
    virtual std::unique_ptr<PartsWindowInterface> NewWindow() = 0;
};

#define PartsModuleIid "ru.radioamateur.tuner.PartsModule/1"
Q_DECLARE_INTERFACE(PartsModule, PartsModuleIid)
