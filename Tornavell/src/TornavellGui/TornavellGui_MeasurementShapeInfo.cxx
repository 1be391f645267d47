/*
 * Describes one shape picked for a measurement as a one-row list model and creates the set of such
 * rows that a measurement needs. CreateInfo() decides how many rows a mode gets and FilterOf()
 * what may be picked for each. SetShape() then fills a row, and data() derives the name, value and
 * units on demand from the shape and the current length unit, so no computed value has to be kept
 * in step. Until a shape is set, the row exists but its data is empty.
 */
#include <TornavellGui_MeasurementShapeInfo.hxx>

#include <TornavellGui_Helper.hxx>
#include <TornavellGui_MeasurementCurrentItem.hxx>

#include <Base_Helper.hxx>
#include <ModelAlgo_MeasurementHelper.hxx>
#include <ModelAlgo_ValidationProperty.hxx>
#include <ModelPrs_SelectionFilterType.hxx>

#include <BRep_Tool.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Vertex.hxx>

namespace velto {

TornavellGui_MeasurementShapeInfo::TornavellGui_MeasurementShapeInfo (QObject* theParent, const QString& theUnits,
                                                                      int theSelectionMode, int theMeasurementMode,
                                                                      int theFilter)
    : QAbstractListModel (theParent),
      mySelectionMode (theSelectionMode),
      myFilter (theFilter),
      myTitle (tr ("Undefined shape")),
      myUnits (theUnits),
      myMeasurementMode (theMeasurementMode)
{}

// Radius and diameter need something round, so selection mode 2 gives circular edges and any other
// mode gives faces of revolution. The angle between planes ignores the selection mode, and the
// remaining measurement modes set no filter.
int TornavellGui_MeasurementShapeInfo::FilterOf (int theMeasurementMode, int theSelectionMode)
{
    switch (theMeasurementMode) {
        case TornavellGui_MeasurementCurrentItem::Radius:
        case TornavellGui_MeasurementCurrentItem::Diameter:
            return theSelectionMode == 2 ? ModelPrs_SFT_CircularEdge : ModelPrs_SFT_RevolFace;
        case TornavellGui_MeasurementCurrentItem::AngleBetweenPlanes: return ModelPrs_SFT_PlanarFace;
        default: return ModelPrs_SFT_None;
    }
}

// Appends to theRows without clearing it, so a caller that rebuilds its rows must empty the list
// first. The rows become QObject children of theParent, which deletes them; the list only holds
// pointers. For example, Distance appends two rows and Angle3Vertex three, all with the same
// filter.
void TornavellGui_MeasurementShapeInfo::CreateInfo (QObject* theParent, QList<TornavellGui_MeasurementShapeInfo*>& theRows,
                                                    int theMeasurementMode, const QString& theUnits, int theSelectionMode)
{
    int aCount = 0;
    switch (theMeasurementMode) {
        case TornavellGui_MeasurementCurrentItem::Coordinates:
        case TornavellGui_MeasurementCurrentItem::Length:
        case TornavellGui_MeasurementCurrentItem::Radius:
        case TornavellGui_MeasurementCurrentItem::Diameter: aCount = 1; break;
        case TornavellGui_MeasurementCurrentItem::Distance:
        case TornavellGui_MeasurementCurrentItem::AngleBetweenPlanes: aCount = 2; break;
        case TornavellGui_MeasurementCurrentItem::Angle3Vertex: aCount = 3; break;
        default: return;
    }
    for (int anIndex = 0; anIndex < aCount; ++anIndex) {
        theRows.append (new TornavellGui_MeasurementShapeInfo (theParent, theUnits, theSelectionMode, theMeasurementMode,
                                                               FilterOf (theMeasurementMode, theSelectionMode)));
    }
}

void TornavellGui_MeasurementShapeInfo::SetShape (const ModelData_Shape& theShape, const ModelPrs_View3dObject& theObject)
{
    // A full reset is used because a new shape can change name, value and units at once, for
    // example from an edge's length to a face's area. Both members must change between the two
    // calls, so that views read the new state only after the reset ends.
    beginResetModel();
    myShape  = theShape;
    myObject = theObject;
    endResetModel();
}

void TornavellGui_MeasurementShapeInfo::SetUnits (const QString& theUnits)
{
    if (theUnits == myUnits) {
        return;
    }
    myUnits = theUnits;
    // The property name does not depend on the unit, so it is left out of the roles. Row 0 exists
    // even without a shape, which keeps index (0) valid.
    Q_EMIT dataChanged (index (0), index (0), { PropertyUnitsRole, PropertyValueRole });
}

void TornavellGui_MeasurementShapeInfo::setSelectionMode (int theMode)
{
    // Shape and object are dropped together, since a pick made in the old mode may not pass the
    // new filter. The signal comes last, so that a listener reading Filter() or Shape() gets the
    // new state.
    myObject        = ModelPrs_View3dObject();
    mySelectionMode = theMode;
    myShape         = ModelData_Shape();
    myFilter        = FilterOf (myMeasurementMode, theMode);
    Q_EMIT selectionModeChanged();
}

int TornavellGui_MeasurementShapeInfo::rowCount (const QModelIndex& theParent) const
{
    return theParent.isValid() ? 0 : 1;
}

QVariant TornavellGui_MeasurementShapeInfo::data (const QModelIndex& theIndex, int theRole) const
{
    // A row without a shape answers each role with an empty value, which also protects the shape
    // queries below from a null shape.
    if (!theIndex.isValid() || theIndex.row() != 0 || myShape.IsNull()) {
        return QVariant();
    }
    enum Kind
    {
        Area,
        Length,
        Coordinates
    };
    Kind aKind;
    // The shape type alone chooses the property, whatever the measurement mode is. Other types,
    // such as compounds, have none.
    switch (myShape.Type()) {
        case ModelData_ST_Solid:
        case ModelData_ST_Face: aKind = Area; break;
        case ModelData_ST_Wire:
        case ModelData_ST_Edge: aKind = Length; break;
        case ModelData_ST_Vertex: aKind = Coordinates; break;
        default: return QVariant();
    }
    switch (theRole) {
        case PropertyNameRole:
            return aKind == Area ? tr ("Surface area") : aKind == Length ? tr ("Length") : tr ("Coordinates");
        case PropertyValueRole: {
            // Converts from the model's unit to the displayed one. With a coefficient of 10 the
            // scale is 0.1: a length of 250 shows as 25, and an area of 250 as 2.5 because the
            // scale applies twice.
            const double aScale =
                1. / internal::Base_Helper::UnitCoef (static_cast<Base_LengthUnit> (TornavellGui_Helper::ConvertLengthUnits (myUnits)));
            if (aKind == Area) {
                return QString::number (ModelAlgo_ValidationProperty::ComputeSurfaceArea (myShape) * aScale * aScale, 'g', 6);
            }
            if (aKind == Length) {
                double aLength = 0.;
                internal::ModelAlgo_MeasurementHelper::Length (myShape, aLength);
                return QString::number (aLength * aScale, 'g', 6);
            }
            // The cast to a vertex holds because Coordinates is chosen only for vertex shapes.
            const gp_Pnt aPoint = BRep_Tool::Pnt (TopoDS::Vertex (static_cast<const TopoDS_Shape&> (myShape)));
            return QStringLiteral ("(%1, %2, %3)")
                .arg (QString::number (aPoint.X() * aScale, 'g', 6), QString::number (aPoint.Y() * aScale, 'g', 6),
                      QString::number (aPoint.Z() * aScale, 'g', 6));
        }
        case PropertyUnitsRole:
            if (aKind == Coordinates) {
                return QVariant();
            }
            // An area carries the squared unit as plain text: "mm" becomes "mm2".
            return aKind == Area ? myUnits + QLatin1String ("2") : myUnits;
        default: return QVariant();
    }
}

QHash<int, QByteArray> TornavellGui_MeasurementShapeInfo::roleNames() const
{
    return { { PropertyNameRole, "propertyName" }, { PropertyValueRole, "propertyValue" }, { PropertyUnitsRole, "propertyUnits" } };
}

} // namespace velto
