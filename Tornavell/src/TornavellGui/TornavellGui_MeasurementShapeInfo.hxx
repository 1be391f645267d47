#ifndef _TornavellGui_MeasurementShapeInfo_HeaderFile
#define _TornavellGui_MeasurementShapeInfo_HeaderFile

#include <Base_Macro.hxx>
#include <ModelData_Shape.hxx>
#include <ModelPrs_View3dObject.hxx>

#include <QAbstractListModel>
#include <QList>

namespace velto {

//! One shape of a measurement: the shape picked for it (or none yet), what
//! the view lets the user pick for it, and one row with the property of
//! the picked shape (area, length or coordinates) in the length unit.
class VELTO_EXPORT TornavellGui_MeasurementShapeInfo : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY (int selectionMode READ selectionMode WRITE setSelectionMode NOTIFY selectionModeChanged)

public:
    enum Roles
    {
        PropertyNameRole  = Qt::UserRole + 1,
        PropertyValueRole,
        PropertyUnitsRole
    };

    TornavellGui_MeasurementShapeInfo (QObject* theParent, const QString& theUnits, int theSelectionMode,
                                       int theMeasurementMode, int theFilter);

    //! Appends the rows a measurement mode needs; none for an unknown mode.
    static void CreateInfo (QObject* theParent, QList<TornavellGui_MeasurementShapeInfo*>& theRows, int theMeasurementMode,
                            const QString& theUnits, int theSelectionMode);

    const ModelData_Shape&       Shape() const { return myShape; }
    const ModelPrs_View3dObject& Object() const { return myObject; }
    int                          Filter() const { return myFilter; }
    int                          MeasurementMode() const { return myMeasurementMode; }
    const QString&               Units() const { return myUnits; }
    const QString&               Title() const { return myTitle; }

    void SetShape (const ModelData_Shape& theShape, const ModelPrs_View3dObject& theObject);
    void SetUnits (const QString& theUnits);

    int  selectionMode() const { return mySelectionMode; }
    //! Forgets the shape, also when the mode stays.
    void setSelectionMode (int theMode);

    int                    rowCount (const QModelIndex& theParent = QModelIndex()) const override;
    QVariant               data (const QModelIndex& theIndex, int theRole = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    //! The filter of a row of that measurement mode in that selection mode.
    static int FilterOf (int theMeasurementMode, int theSelectionMode);

Q_SIGNALS:
    void selectionModeChanged();

private:
    ModelData_Shape       myShape;
    ModelPrs_View3dObject myObject;
    int                   mySelectionMode;
    int                   myFilter;
    QString               myTitle;
    QString               myUnits;
    int                   myMeasurementMode;
};

} // namespace velto

#endif
