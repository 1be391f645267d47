#ifndef _TornavellGui_MeasurementCurrentItem_HeaderFile
#define _TornavellGui_MeasurementCurrentItem_HeaderFile

#include <Base_Macro.hxx>
#include <ModelData_Shape.hxx>
#include <ModelPrs_View3dDimensionObject.hxx>
#include <ModelPrs_View3dObject.hxx>

#include <QAbstractListModel>
#include <QHash>
#include <QList>

namespace velto {

class TornavellGui_MeasurementManager;
class TornavellGui_MeasurementSavedItem;
class TornavellGui_MeasurementShapeInfo;
class UZQuickOcc_View3d;

//! The measurement being taken in the 3D view, or a saved one loaded for
//! editing: one row per shape its mode needs, the view armed so that the
//! next pick fits the row waiting for a shape, the result once every row
//! has one, and the result shown as a dimension. QML also reads its
//! enumeration of modes through an uncreatable type.
class VELTO_EXPORT TornavellGui_MeasurementCurrentItem : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY (bool isReady READ isReady NOTIFY isReadyChanged)
    Q_PROPERTY (MeasurementMode measurementMode READ measurementMode WRITE setMeasurementMode NOTIFY measurementModeChanged)
    Q_PROPERTY (QString result READ result NOTIFY resultChanged)
    Q_PROPERTY (QString otherResult READ otherResult NOTIFY resultChanged)
    Q_PROPERTY (int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)

public:
    enum MeasurementMode
    {
        Undefined          = -1,
        Coordinates        = 0,
        Length             = 1,
        Distance           = 2,
        Radius             = 3,
        Diameter           = 4,
        AngleBetweenPlanes = 5,
        Angle3Vertex       = 6
    };
    Q_ENUM (MeasurementMode)

    enum Roles
    {
        LabelRole = Qt::UserRole + 1,
        IconPathRole,
        ShapeModelRole
    };

    //! The manager is the parent; without one (QML's enumeration type) the
    //! item touches no view.
    explicit TornavellGui_MeasurementCurrentItem (QObject* theParent = nullptr);
    ~TornavellGui_MeasurementCurrentItem() override;

    bool            isReady() const;
    MeasurementMode measurementMode() const { return myMode; }
    QString         result() const;
    QString         otherResult() const;
    int             currentIndex() const { return myCurrentIndex; }
    double          ResultValue() const { return myResult; }
    double          OtherResultValue() const { return myOtherResult; }

    void setMeasurementMode (MeasurementMode theMode);
    void setCurrentIndex (int theIndex);
    Q_INVOKABLE void setSelectionMode (int theMode, int theIndex);

    //! A pick from the view for the row waiting for a shape.
    void AppendShape (const ModelData_Shape& theShape, const ModelPrs_View3dObject& theObject);
    void Clear();
    void Load (TornavellGui_MeasurementSavedItem* theItem);
    //! A new saved measurement of this one, owned by the caller.
    TornavellGui_MeasurementSavedItem* CreateSavedItem();
    void SetLink (TornavellGui_MeasurementSavedItem* theItem) { myLink = theItem; }
    TornavellGui_MeasurementSavedItem* Link() const { return myLink; }
    void SetEnabled (bool theIsEnabled);
    void SetHidden (bool theIsHidden);
    bool IsHidden() const { return myIsHidden; }
    void UpdateUnits (const QString& theUnits);
    void UpdateShapeUnits (const QString& theLengthUnits);
    void setSizeOfDimensionShape (int theSize);
    QString MakeLabel() const;
    QString ConvertResultToString (double theValue) const;
    ModelData_Shape Shape (int theRow) const;
    int CurrentSelectionMode() const;
    const ModelPrs_View3dDimensionObject& Presentation() const { return myPresentation; }
    const QList<TornavellGui_MeasurementShapeInfo*>& Rows() const { return myRows; }
    //! The selection mode a new measurement of that mode starts with.
    int RememberedSelectionMode (int theMode) const { return myRemembered.value (theMode, 0); }

    void RemoveView3dObject();
    void CreateView3dObject();
    void SelectNextIndex();

    static bool IsAngleMode (int theMode) { return theMode == AngleBetweenPlanes || theMode == Angle3Vertex; }

    int                    rowCount (const QModelIndex& theParent = QModelIndex()) const override;
    QVariant               data (const QModelIndex& theIndex, int theRole = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void measurementModeChanged();
    void resultChanged();
    void otherResultChanged();
    void currentIndexChanged();
    void isReadyChanged();

private:
    TornavellGui_MeasurementManager* Manager() const;
    UZQuickOcc_View3d*               View() const;
    void                             DestroyRows();
    //! The view picks what the row asks for.
    void                             ArmRow (int theRow);
    void                             RestoreView();

private:
    TornavellGui_MeasurementSavedItem*        myLink;
    MeasurementMode                           myMode;
    double                                    myResult;
    double                                    myOtherResult;
    int                                       myCurrentIndex;
    QList<TornavellGui_MeasurementShapeInfo*> myRows;
    QHash<int, int>                           myRemembered;
    bool                                      myIsHidden;
    ModelPrs_View3dDimensionObject            myPresentation;
};

} // namespace velto

#endif
