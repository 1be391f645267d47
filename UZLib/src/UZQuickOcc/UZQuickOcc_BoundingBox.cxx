/*
 * Stores two corners and tells listeners when they change. Each write is compared with the stored
 * value first, so writing an equal corner back emits nothing.
 */
#include <UZQuickOcc_BoundingBox.hxx>

namespace velto {

namespace {

// Exact comparison: a NaN never equals anything, so it always counts as new.
bool UZQuickOcc_SameCorner (const QVector3D& theA, const QVector3D& theB)
{
    return theA.x() == theB.x() && theA.y() == theB.y() && theA.z() == theB.z();
}

} // namespace

UZQuickOcc_BoundingBox::UZQuickOcc_BoundingBox (QObject* theParent) : QObject (theParent) {}

void UZQuickOcc_BoundingBox::setMinCorner (const QVector3D& theCorner)
{
    if (UZQuickOcc_SameCorner (myMinCorner, theCorner)) {
        return;
    }
    myMinCorner = theCorner;
    Q_EMIT minCornerChanged();
    Q_EMIT boundingBoxChanged();
}

void UZQuickOcc_BoundingBox::setMaxCorner (const QVector3D& theCorner)
{
    if (UZQuickOcc_SameCorner (myMaxCorner, theCorner)) {
        return;
    }
    myMaxCorner = theCorner;
    Q_EMIT maxCornerChanged();
    Q_EMIT boundingBoxChanged();
}

void UZQuickOcc_BoundingBox::setBoundingBox (const QVector3D& theMin, const QVector3D& theMax)
{
    // A corner's own signal goes out as soon as that corner is stored, so a minCornerChanged
    // listener still reads the old maximum. boundingBoxChanged comes last and once, when both
    // corners are in place.
    bool isChanged = false;
    if (!UZQuickOcc_SameCorner (myMinCorner, theMin)) {
        myMinCorner = theMin;
        isChanged   = true;
        Q_EMIT minCornerChanged();
    }
    if (!UZQuickOcc_SameCorner (myMaxCorner, theMax)) {
        myMaxCorner = theMax;
        isChanged   = true;
        Q_EMIT maxCornerChanged();
    }
    if (isChanged) {
        Q_EMIT boundingBoxChanged();
    }
}

void UZQuickOcc_BoundingBox::reset()
{
    bool isChanged = false;
    // isNull() holds only when x, y and z are all zero, so resetting a box already at the origin
    // emits nothing.
    if (!myMinCorner.isNull()) {
        myMinCorner = QVector3D();
        isChanged   = true;
        Q_EMIT minCornerChanged();
    }
    if (!myMaxCorner.isNull()) {
        myMaxCorner = QVector3D();
        isChanged   = true;
        Q_EMIT maxCornerChanged();
    }
    if (isChanged) {
        Q_EMIT boundingBoxChanged();
    }
}

} // namespace velto
