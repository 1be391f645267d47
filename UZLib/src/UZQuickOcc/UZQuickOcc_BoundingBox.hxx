#ifndef _UZQuickOcc_BoundingBox_HeaderFile
#define _UZQuickOcc_BoundingBox_HeaderFile

#include <UZQuickOcc_Macro.hxx>

#include <QObject>
#include <QVector3D>

namespace velto {

//! The extent of the shown model as two corners, for QML and the 3D view.
//! Corners are stored as they come (neither ordered nor checked).
class UZQUICK_EXPORT UZQuickOcc_BoundingBox : public QObject
{
    Q_OBJECT
    Q_PROPERTY (QVector3D minCorner READ minCorner WRITE setMinCorner NOTIFY minCornerChanged)
    Q_PROPERTY (QVector3D maxCorner READ maxCorner WRITE setMaxCorner NOTIFY maxCornerChanged)

public:
    explicit UZQuickOcc_BoundingBox (QObject* theParent = nullptr);

    QVector3D minCorner() const { return myMinCorner; }
    QVector3D maxCorner() const { return myMaxCorner; }

    void setMinCorner (const QVector3D& theCorner);
    void setMaxCorner (const QVector3D& theCorner);

    //! Both corners with one boundingBoxChanged.
    Q_INVOKABLE void setBoundingBox (const QVector3D& theMin, const QVector3D& theMax);

    //! Both corners back to the origin.
    Q_INVOKABLE void reset();

Q_SIGNALS:
    void boundingBoxChanged();
    void minCornerChanged();
    void maxCornerChanged();

private:
    QVector3D myMinCorner;
    QVector3D myMaxCorner;
};

} // namespace velto

#endif
