// Gestures from raw input: click against drag by distance alone, the gesture
// chosen by buttons and modifiers, wheel factors and two-finger angles.

#include <ModelPrs_GestureDetector.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

using velto::ModelData_Point2d;
using velto::ModelPrs_TouchEvent;
using namespace velto::internal;

namespace {

// Every report as one short line, so that a sequence compares as text.
class GestureLog : public ModelPrs_GestureDetectorListener
{
public:
    // Joins name, state number and point: "rot", 1 and (7, 0) give "rot1(7,0)". The stream prints
    // whole doubles without decimals, which the expected texts rely on.
    void Add (const char* theName, int theState, const ModelData_Point2d& thePoint)
    {
        std::ostringstream aLine;
        aLine << theName << theState << "(" << thePoint.X() << "," << thePoint.Y() << ")";
        Lines.push_back (aLine.str());
    }
    void OnMoveTo (ModelPrs_GestureState s, const ModelData_Point2d& p) override { Add ("move", s, p); }
    // Of the two points only the second, the current one, is logged; the same holds for rotation,
    // zoom and selection.
    void OnPan (ModelPrs_GestureState s, const ModelData_Point2d&, const ModelData_Point2d& p) override { Add ("pan", s, p); }
    void OnRotate (ModelPrs_GestureState s, const ModelData_Point2d&, const ModelData_Point2d& p) override { Add ("rot", s, p); }
    void OnZoom (ModelPrs_GestureState s, const ModelData_Point2d&, const ModelData_Point2d& p) override { Add ("zoom", s, p); }
    // Factors and angles are kept as numbers, not text, so that tests can compare them with a
    // tolerance.
    void OnZoomAtPoint (ModelPrs_GestureState, const ModelData_Point2d&, double f) override { Factors.push_back (f); }
    // Taps and menus carry no gesture state, so a fixed 0 stands in its place.
    void OnTap (const ModelData_Point2d& p, int) override { Add ("tap", 0, p); }
    void OnContextMenu (const ModelData_Point2d& p, int) override { Add ("menu", 0, p); }
    void OnTurn (ModelPrs_GestureState, const ModelData_Point2d&, double) override {}
    void OnGesture (const ModelData_Point2d&, double, double a) override { Angles.push_back (a); }
    void OnSelection (ModelPrs_GestureState s, const ModelData_Point2d&, const ModelData_Point2d& p) override { Add ("sel", s, p); }
    std::vector<std::string> Lines;
    std::vector<double>      Factors, Angles;
};

// Modifiers are bit flags and can be combined with |, as the case with both keys does. Buttons
// travel in a separate argument, so the two sets never mix.
const int GL_L = 1, GL_R = 2, GL_SHIFT = 0x2000000, GL_CTRL = 0x4000000;

// One mouse event of a sequence. The point's y is always 0 in the loop below, so the difference
// between two X values is the whole distance in pixels.
struct GestureStep
{
    char   Op; // b begin, u update, e end
    double X;
    int    Buttons;
    int    Modifiers;
};

} // namespace

TEST (ModelPrs_GestureDetector, MouseSequences)
{
    struct Case
    {
        const char*              Name;
        std::vector<GestureStep>        Steps;
        // The complete log in order; an empty list means that the sequence must report nothing at
        // all.
        std::vector<std::string> Expected;
    };
    // The limit lies between 6 and 7 pixels. At 6 the release gives a tap at the press point,
    // (0,0) and not (6,0). At 7 one update reports both the start at the press point and the move
    // to (7,0). If the release is the first event past the limit, an end arrives with no start
    // before it. A modifier changed mid-drag closes the old gesture at its last point, 10, and
    // starts the new one at the current point, 20.
    const Case THE_CASES[] = {
        {"6 pixels is a click", {{'b', 0, GL_L, 0}, {'u', 6, GL_L, 0}, {'e', 6, 0, 0}}, {"tap0(0,0)"}},
        {"7 pixels with a move is a rotation", {{'b', 0, GL_L, 0}, {'u', 7, GL_L, 0}, {'e', 7, 0, 0}},
         {"rot0(0,0)", "rot1(7,0)", "rot2(7,0)"}},
        {"7 pixels without a move only ends", {{'b', 0, GL_L, 0}, {'e', 7, GL_L, 0}}, {"rot2(7,0)"}},
        {"Shift zooms", {{'b', 0, GL_L, GL_SHIFT}, {'u', 10, GL_L, GL_SHIFT}, {'e', 10, GL_L, GL_SHIFT}},
         {"zoom0(0,0)", "zoom1(10,0)", "zoom2(10,0)"}},
        {"Control pans", {{'b', 0, GL_L, GL_CTRL}, {'u', 10, GL_L, GL_CTRL}, {'e', 12, GL_L, GL_CTRL}},
         {"pan0(0,0)", "pan1(10,0)", "pan2(12,0)"}},
        {"Shift and Control choose nothing", {{'b', 0, GL_L, GL_SHIFT | GL_CTRL}, {'u', 10, GL_L, GL_SHIFT | GL_CTRL}, {'e', 10, 0, 0}}, {}},
        {"pressing Shift mid-drag switches to zoom", {{'b', 0, GL_L, 0}, {'u', 10, GL_L, 0}, {'u', 20, GL_L, GL_SHIFT}},
         {"rot0(0,0)", "rot1(10,0)", "rot2(10,0)", "zoom0(20,0)"}},
        {"right drag reports nothing", {{'b', 0, GL_R, 0}, {'u', 20, GL_R, 0}, {'e', 20, 0, 0}}, {}},
        {"right click asks for a menu", {{'b', 3, GL_R, 0}, {'e', 4, 0, 0}}, {"menu0(3,0)"}},
        {"hovering reports every move", {{'u', 1, 0, 0}, {'u', 50, 0, 0}}, {"move1(1,0)", "move1(50,0)"}},
    };
    for (const Case& aCase : THE_CASES) {
        // A new log and detector for each case, so that no pressed button or running gesture
        // carries over.
        GestureLog               aLog;
        ModelPrs_GestureDetector aDetector (aLog);
        for (const GestureStep& aStep : aCase.Steps) {
            const ModelData_Point2d aPoint (aStep.X, 0.);
            if (aStep.Op == 'b') {
                aDetector.MouseBegin (aPoint, aStep.Buttons, aStep.Modifiers);
            } else if (aStep.Op == 'u') {
                aDetector.MouseUpdate (aPoint, aStep.Buttons, aStep.Modifiers);
            } else {
                aDetector.MouseEnd (aPoint, aStep.Buttons, aStep.Modifiers);
            }
        }
        // Comparing whole vectors checks the order and the number of reports as well as their
        // text.
        EXPECT_EQ (aLog.Lines, aCase.Expected) << aCase.Name;
    }
}

TEST (ModelPrs_GestureDetector, HoverNeverDrags)
{
    GestureLog               aLog;
    ModelPrs_GestureDetector aDetector (aLog);
    // No button is down and no MouseBegin came first, so the 100 pixels to the next point, far
    // beyond the click limit, must not count as a drag.
    aDetector.MouseUpdate (ModelData_Point2d (0, 0), 0, 0);
    aDetector.MouseUpdate (ModelData_Point2d (100, 0), 0, 0);
    EXPECT_FALSE (aDetector.IsDragging());
}

TEST (ModelPrs_GestureDetector, SelectionModeReportsRectangles)
{
    GestureLog               aLog;
    ModelPrs_GestureDetector aDetector (aLog);
    aDetector.SetSelectionMode (true);
    aDetector.MouseBegin (ModelData_Point2d (1, 0), GL_L, 0);
    // One pixel from the press is already reported: the click limit does not hold back a selection
    // rectangle. No "sel0" is expected either, so a listener sees the update first.
    aDetector.MouseUpdate (ModelData_Point2d (2, 0), GL_L, 0);
    aDetector.MouseEnd (ModelData_Point2d (3, 0), GL_L, 0);
    EXPECT_EQ (aLog.Lines, std::vector<std::string> ({"sel1(2,0)", "sel2(3,0)"}));
}

TEST (ModelPrs_GestureDetector, WheelFactors)
{
    GestureLog               aLog;
    ModelPrs_GestureDetector aDetector (aLog);
    // The expected values follow 2^(delta / 46): 23 gives the square root of 2, 46 gives 2, and 15
    // gives 2^0.326, about 1.2536.
    for (int aDelta : {0, 23, 46, -23, 15}) {
        aDetector.Wheel (ModelData_Point2d(), aDelta);
    }
    // Stops the test here if a report is missing, before the indexing below; even the zero delta
    // is reported, with factor 1.
    ASSERT_EQ (aLog.Factors.size(), 5u);
    EXPECT_DOUBLE_EQ (aLog.Factors[0], 1.);
    EXPECT_DOUBLE_EQ (aLog.Factors[1], std::sqrt (2.));
    EXPECT_DOUBLE_EQ (aLog.Factors[2], 2.);
    // The reciprocal of the factor for +23, so equal steps forward and back cancel out.
    EXPECT_DOUBLE_EQ (aLog.Factors[3], 1. / std::sqrt (2.));
    EXPECT_NEAR (aLog.Factors[4], 1.2536, 1e-4);
}

TEST (ModelPrs_GestureDetector, TouchExcludesMouse)
{
    GestureLog               aLog;
    ModelPrs_GestureDetector aDetector (aLog);
    ModelPrs_GestureDetector::TouchList aPoints {ModelPrs_TouchEvent (ModelPrs_TouchEvent::TouchPointPressed, ModelData_Point2d (5, 5))};
    EXPECT_TRUE (aDetector.TouchBegin (aPoints));
    // The touch sequence is still open, so a mouse press is refused by its return value.
    EXPECT_FALSE (aDetector.MouseBegin (ModelData_Point2d (1, 1), GL_L, 0));
    EXPECT_FALSE (aDetector.TouchBegin ({}));
}

TEST (ModelPrs_GestureDetector, TwoFingerTurn)
{
    GestureLog               aLog;
    ModelPrs_GestureDetector aDetector (aLog);
    typedef ModelPrs_TouchEvent T;
    // Two fingers 100 pixels apart on a horizontal line; the first stays put and acts as the
    // pivot.
    aDetector.TouchBegin ({T (T::TouchPointPressed, ModelData_Point2d (0, 0)), T (T::TouchPointPressed, ModelData_Point2d (100, 0))});
    // The second finger turns by a small angle (counter-clockwise on screen, y down).
    const double aRad = 5. * M_PI / 180.;
    aDetector.TouchUpdate ({T (T::TouchPointStationary, ModelData_Point2d (0, 0)),
                            T (T::TouchPointMoved, ModelData_Point2d (100 * std::cos (aRad), -100 * std::sin (aRad)))});
    ASSERT_EQ (aLog.Angles.size(), 1u);
    // The 5 degree turn arrives as 365, with a full turn added, so a listener that wants the bare
    // turn has to allow for the extra 360. The tolerance covers rounding in the trigonometry.
    EXPECT_NEAR (aLog.Angles[0], 365., 1e-9);
}
