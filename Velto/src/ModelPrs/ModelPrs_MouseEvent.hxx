#ifndef _ModelPrs_MouseEvent_HeaderFile
#define _ModelPrs_MouseEvent_HeaderFile

#include <ModelData_Point2d.hxx>

namespace velto {
namespace internal {

//! One mouse event in the host item's pixels (origin top left, y down), with
//! the buttons and keyboard modifiers held.
class ModelPrs_MouseEvent
{
public:
    enum MouseButton
    {
        NoButton    = 0,
        LeftButton  = 1,
        RightButton = 2
    };

    ModelPrs_MouseEvent (const ModelData_Point2d& thePosition, int theButtons, int theModifiers)
        : myPosition (thePosition), myButtons (theButtons), myModifiers (theModifiers)
    {
    }

    const ModelData_Point2d& Position() const { return myPosition; }
    int                      Buttons() const { return myButtons; }
    int                      Modifiers() const { return myModifiers; }

private:
    ModelData_Point2d myPosition;
    int               myButtons;
    int               myModifiers;
};

//! A wheel turn, in degrees (positive away from the user). The host's order
//! of arguments puts the modifiers before the buttons.
class ModelPrs_WheelEvent : public ModelPrs_MouseEvent
{
public:
    ModelPrs_WheelEvent (const ModelData_Point2d& thePosition, int theDelta, int theModifiers, int theButtons)
        : ModelPrs_MouseEvent (thePosition, theButtons, theModifiers), myDelta (theDelta)
    {
    }

    int Delta() const { return myDelta; }

private:
    int myDelta;
};

} // namespace internal
} // namespace velto

#endif
