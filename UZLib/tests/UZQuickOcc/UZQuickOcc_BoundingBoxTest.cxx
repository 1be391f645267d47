/*
 * Checks which signals a bounding box emits, and in what order, when its corners are written or
 * reset. A recorder connected to the box appends a short name per signal, and the tests compare
 * that list with the expected one, clearing it between steps.
 */
#include <UZQuickOcc_BoundingBox.hxx>

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

// The signal names in the order the box emitted them.
struct UZQuickOccBoxRecorder
{
    // The lambdas capture this and have no context object, so the recorder must not be copied or
    // moved, and the box must not emit once the recorder is gone.
    explicit UZQuickOccBoxRecorder (velto::UZQuickOcc_BoundingBox& theBox)
    {
        QObject::connect (&theBox, &velto::UZQuickOcc_BoundingBox::minCornerChanged, [this] { mySignals.push_back ("min"); });
        QObject::connect (&theBox, &velto::UZQuickOcc_BoundingBox::maxCornerChanged, [this] { mySignals.push_back ("max"); });
        QObject::connect (&theBox, &velto::UZQuickOcc_BoundingBox::boundingBoxChanged, [this] { mySignals.push_back ("box"); });
    }
    std::vector<std::string> mySignals;
};

} // namespace

TEST (UZQuickOcc_BoundingBoxTest, CornerWritersSignalOnlyRealChanges)
{
    typedef std::vector<std::string> Names;
    velto::UZQuickOcc_BoundingBox aBox;
    UZQuickOccBoxRecorder         aRecorder (aBox);

    // A new box already has its corner at the origin, so this write changes nothing.
    aBox.setMinCorner (QVector3D (0, 0, 0));
    EXPECT_EQ (aRecorder.mySignals, Names());
    aBox.setMinCorner (QVector3D (1, 2, 3));
    EXPECT_EQ (aRecorder.mySignals, (Names {"min", "box"}));

    aRecorder.mySignals.clear();
    aBox.setBoundingBox (QVector3D (-1, -1, -1), QVector3D (5, 5, 5));
    // Both corners change in one call, yet the box signal comes once, after them.
    EXPECT_EQ (aRecorder.mySignals, (Names {"min", "max", "box"}));
    aRecorder.mySignals.clear();
    aBox.setBoundingBox (QVector3D (-1, -1, -1), QVector3D (5, 5, 5));
    EXPECT_EQ (aRecorder.mySignals, Names());

    // Stored as they come: a minimum above the maximum stays.
    aBox.setBoundingBox (QVector3D (9, 9, 9), QVector3D (1, 1, 1));
    EXPECT_EQ (aBox.minCorner(), QVector3D (9, 9, 9));

    // A NaN never equals anything, so it always counts as a change.
    aRecorder.mySignals.clear();
    const float aNaN = std::numeric_limits<float>::quiet_NaN();
    aBox.setMaxCorner (QVector3D (aNaN, 0, 0));
    aBox.setMaxCorner (QVector3D (aNaN, 0, 0));
    EXPECT_EQ (aRecorder.mySignals, (Names {"max", "box", "max", "box"}));
}

TEST (UZQuickOcc_BoundingBoxTest, ResetSignalsOnlyCornersThatWereNotNull)
{
    typedef std::vector<std::string> Names;
    velto::UZQuickOcc_BoundingBox aBox;
    // Negative zero equals zero, so this corner still counts as null and the reset below stays
    // silent.
    aBox.setBoundingBox (QVector3D (-0.f, 0, 0), QVector3D (0, 0, 0));
    UZQuickOccBoxRecorder aRecorder (aBox);
    aBox.reset();
    EXPECT_EQ (aRecorder.mySignals, Names());

    aBox.setMinCorner (QVector3D (1, 2, 3));
    aRecorder.mySignals.clear();
    aBox.reset();
    // The maximum was null already, so it is missing from the list.
    EXPECT_EQ (aRecorder.mySignals, (Names {"min", "box"}));
    EXPECT_EQ (aBox.minCorner(), QVector3D());
}
