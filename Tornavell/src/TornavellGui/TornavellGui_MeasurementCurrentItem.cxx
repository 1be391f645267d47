/*
 * Holds the measurement being made in the 3D view as a list model with one row per shape to pick.
 * Choosing a mode builds the rows and makes the first current; AppendShape then fills the current
 * row, moves on to the next empty one and, once each row has a shape, has the dimension computed
 * and displayed. Picking is steered through the view's global selection mode and filters, which
 * follow the current row. When a saved measurement is loaded, myLink points to it and its
 * presentation is shared, so removal code treats linked and unlinked dimensions differently. The
 * manager is reached through the QObject parent and the view through the manager; either may be
 * null.
 */
#include <TornavellGui_MeasurementCurrentItem.hxx>

#include <TornavellGui_Helper.hxx>
#include <TornavellGui_MeasurementManager.hxx>
#include <TornavellGui_MeasurementOwner.hxx>
#include <TornavellGui_MeasurementSavedItem.hxx>
#include <TornavellGui_MeasurementShapeInfo.hxx>

#include <Base_Helper.hxx>
#include <ModelPrs_DimensionObjectFactoryImpl.hxx>
#include <ModelPrs_View3dDimensionObjectImpl.hxx>
#include <UZQuickOcc_View3d.hxx>

#include <AIS_InteractiveObject.hxx>
#include <Quantity_Color.hxx>

#include <vector>

namespace velto {

namespace {

// The word serves twice: as the end of the icon path and in the label of an unnamed shape. A shell
// has no case here and reads "shape", as mode 5 does in the function below.
QString TornavellGui_MeasurementCurrentItem_ShapeWord (const ModelData_Shape& theShape)
{
    switch (theShape.Type()) {
        case ModelData_ST_Solid: return QStringLiteral ("solid");
        case ModelData_ST_Face: return QStringLiteral ("face");
        case ModelData_ST_Wire: return QStringLiteral ("wireframe");
        case ModelData_ST_Edge: return QStringLiteral ("edge");
        case ModelData_ST_Vertex: return QStringLiteral ("vertex");
        default: return QStringLiteral ("shape");
    }
}

// Gives the icon word for a row that has no shape yet. The numbers match those of ModeOf below, so
// an empty row in mode 4 and a row holding a face share the "face" icon.
QString TornavellGui_MeasurementCurrentItem_ModeWord (int theSelectionMode)
{
    switch (theSelectionMode) {
        case 1: return QStringLiteral ("vertex");
        case 2: return QStringLiteral ("edge");
        case 3: return QStringLiteral ("wireframe");
        case 4: return QStringLiteral ("face");
        case 6: return QStringLiteral ("solid");
        default: return QStringLiteral ("shape");
    }
}

//! The view's selection mode that picks shapes of that type; -1 for none.
int TornavellGui_MeasurementCurrentItem_ModeOf (const ModelData_Shape& theShape)
{
    switch (theShape.Type()) {
        case ModelData_ST_Solid: return 6;
        case ModelData_ST_Shell: return 5;
        case ModelData_ST_Face: return 4;
        case ModelData_ST_Wire: return 3;
        case ModelData_ST_Edge: return 2;
        case ModelData_ST_Vertex: return 1;
        default: return -1;
    }
}

} // namespace

// A result of -1 means "none": ConvertResultToString turns negative values into "Undefined". The
// map gives the selection mode each measurement starts with, for instance faces (4) for Distance
// and edges (2) for Radius; setSelectionMode overwrites an entry when the user picks another mode.
TornavellGui_MeasurementCurrentItem::TornavellGui_MeasurementCurrentItem (QObject* theParent)
    : QAbstractListModel (theParent),
      myLink (nullptr),
      myMode (Undefined),
      myResult (-1.),
      myOtherResult (-1.),
      myCurrentIndex (-1),
      myRemembered ({ { Coordinates, 1 }, { Length, 2 }, { Distance, 4 }, { Radius, 2 }, { Diameter, 2 },
                      { AngleBetweenPlanes, 4 }, { Angle3Vertex, 1 } }),
      myIsHidden (false)
{}

TornavellGui_MeasurementCurrentItem::~TornavellGui_MeasurementCurrentItem()
{
    DestroyRows();
}

// Null when the parent is not a manager, so callers test the result before using it.
TornavellGui_MeasurementManager* TornavellGui_MeasurementCurrentItem::Manager() const
{
    return qobject_cast<TornavellGui_MeasurementManager*> (parent());
}

UZQuickOcc_View3d* TornavellGui_MeasurementCurrentItem::View() const
{
    TornavellGui_MeasurementManager* aManager = Manager();
    return aManager ? aManager->View() : nullptr;
}

// The member list is emptied before the rows are deleted, so code that runs during a deletion and
// looks at myRows finds no dangling pointers. Callers that replace the rows wrap this in a model
// reset.
void TornavellGui_MeasurementCurrentItem::DestroyRows()
{
    const QList<TornavellGui_MeasurementShapeInfo*> aRows = myRows;
    myRows.clear();
    qDeleteAll (aRows);
}

// Hands selection mode and highlighting back to the manager and drops the picking filters; used
// when no row is current any more.
void TornavellGui_MeasurementCurrentItem::RestoreView()
{
    if (TornavellGui_MeasurementManager* aManager = Manager()) {
        aManager->ResetSelectionMode();
        aManager->ResetHighlightEnabled();
    }
    if (UZQuickOcc_View3d* aView = View()) {
        aView->RemoveFilters();
    }
}

// Prepares the view for picking into a row without changing myCurrentIndex or sending signals, so
// picking can be resumed where it stopped.
void TornavellGui_MeasurementCurrentItem::ArmRow (int theRow)
{
    UZQuickOcc_View3d* aView = View();
    if (!aView || theRow < 0 || theRow >= myRows.size()) {
        return;
    }
    const TornavellGui_MeasurementShapeInfo* aRow = myRows.at (theRow);
    aView->setHighlightEnabled (true);
    aView->SetGlobalSelectionMode (aRow->selectionMode(), aRow->selectionMode() == 4);
    if (!aRow->Shape().IsNull()) {
        aView->Select (aRow->Object(), UZQuickOcc_View3d::ShapeList { aRow->Shape() }, true);
    }
}

bool TornavellGui_MeasurementCurrentItem::isReady() const
{
    // Without this test the loop would pass an empty list, and Undefined mode, which has no rows,
    // would count as ready.
    if (myRows.isEmpty()) {
        return false;
    }
    for (const TornavellGui_MeasurementShapeInfo* aRow : myRows) {
        if (aRow->Shape().IsNull()) {
            return false;
        }
    }
    return true;
}

QString TornavellGui_MeasurementCurrentItem::result() const
{
    return ConvertResultToString (myResult);
}

QString TornavellGui_MeasurementCurrentItem::otherResult() const
{
    return ConvertResultToString (myOtherResult);
}

// Switches to a new, empty measurement. The old presentation leaves the view first, while
// myPresentation and myLink still tell whose it is; then the rows are rebuilt inside a model
// reset, and signals about the mode and result go out once the state is complete.
void TornavellGui_MeasurementCurrentItem::setMeasurementMode (MeasurementMode theMode)
{
    if (theMode == myMode) {
        return;
    }
    myMode                   = theMode;
    // A result on the screen that no saved measurement holds is lost.
    const bool         isUnsavedDropped = !myPresentation.IsNull() && !myLink;
    UZQuickOcc_View3d* aView            = View();
    if (aView) {
        // A presentation that the linked saved item does not hold belongs to this object alone and
        // is removed. The saved item's own one is only erased below, because the item goes on
        // using it.
        if (!myPresentation.IsNull() && (!myLink || myPresentation != myLink->Presentation())) {
            aView->Remove (myPresentation);
        }
        if (myLink && !myLink->Presentation().IsNull()) {
            aView->Erase (myLink->Presentation());
        }
    }
    myResult       = -1.;
    myOtherResult  = -1.;
    myPresentation = ModelPrs_View3dDimensionObject();
    beginResetModel();
    DestroyRows();
    if (aView) {
        aView->UnSelectAll();
    }
    TornavellGui_MeasurementManager* aManager = Manager();
    if (theMode == Undefined) {
        RestoreView();
        // The index is set directly because RestoreView has just run; going through
        // setCurrentIndex would run it a second time.
        if (myCurrentIndex != -1) {
            myCurrentIndex = -1;
            Q_EMIT currentIndexChanged();
        }
    } else {
        TornavellGui_MeasurementShapeInfo::CreateInfo (this, myRows, theMode, aManager ? aManager->lengthUnits() : QString(),
                                                       RememberedSelectionMode (theMode));
    }
    endResetModel();
    if (aView) {
        aView->setHighlightEnabled (theMode != Undefined);
    }
    if (theMode != Undefined) {
        // Forces a change: if row 0 was already current, setCurrentIndex would return early and
        // the new row's selection mode and filter would never reach the view.
        myCurrentIndex = -1;
        setCurrentIndex (0);
    }
    Q_EMIT measurementModeChanged();
    Q_EMIT isReadyChanged();
    Q_EMIT resultChanged();
    // Told last, when the model and the result are already those of the new mode. The flag had to
    // be taken at the top, before myPresentation was reset.
    if (isUnsavedDropped && aManager) {
        aManager->TellUnsavedDropped();
    }
}

// Makes a row current and sets the view up for picking into it; -1 ends picking. Other values are
// stored without a range check, so code that reads myCurrentIndex tests it against myRows before
// using it.
void TornavellGui_MeasurementCurrentItem::setCurrentIndex (int theIndex)
{
    if (theIndex == myCurrentIndex) {
        return;
    }
    myCurrentIndex           = theIndex;
    UZQuickOcc_View3d* aView = View();
    if (theIndex == -1) {
        RestoreView();
    } else if (aView && theIndex >= 0 && theIndex < myRows.size()) {
        const TornavellGui_MeasurementShapeInfo* aRow = myRows.at (theIndex);
        aView->SetGlobalSelectionMode (aRow->selectionMode(), aRow->selectionMode() == 4);
        // Filters of the previous row go first; otherwise the new one would add to them. A row
        // whose Filter() is 0 leaves the view unfiltered.
        aView->RemoveFilters();
        aView->setHighlightEnabled (true);
        if (aRow->Filter() != 0) {
            aView->AddFilter (static_cast<ModelPrs_SelectionFilterType> (aRow->Filter()));
        }
        if (!aRow->Shape().IsNull()) {
            aView->Select (aRow->Object(), UZQuickOcc_View3d::ShapeList { aRow->Shape() }, true);
        }
    }
    Q_EMIT currentIndexChanged();
}

// Changes what kind of shape a row accepts and remembers the choice for the current measurement
// mode, so the next measurement of that mode starts with it.
void TornavellGui_MeasurementCurrentItem::setSelectionMode (int theMode, int theIndex)
{
    if (theIndex < 0 || theIndex >= myRows.size()) {
        return;
    }
    TornavellGui_MeasurementShapeInfo* aRow = myRows.at (theIndex);
    if (aRow->selectionMode() == theMode) {
        return;
    }
    aRow->setSelectionMode (theMode);
    UZQuickOcc_View3d* aView = View();
    if (myMode != Undefined) {
        myRemembered.insert (myMode, theMode);
        // A radius needs something round: with edges (2) only circular ones can be picked, with
        // faces (4) only surfaces of revolution. The old filter is removed for other modes too,
        // since it would fit neither.
        if ((myMode == Radius || myMode == Diameter) && aView) {
            aView->RemoveFilters();
            if (theMode == 2) {
                aView->AddFilter (ModelPrs_SFT_CircularEdge);
            } else if (theMode == 4) {
                aView->AddFilter (ModelPrs_SFT_RevolFace);
            }
        }
    }
    // Called after the row has its new mode, because RemoveView3dObject decides by isReady(),
    // which looks at the rows as they are now.
    RemoveView3dObject();
    if (aView) {
        aView->SetGlobalSelectionMode (theMode, theMode == 4);
    }
    Q_EMIT isReadyChanged();
    Q_EMIT dataChanged (index (theIndex), index (theIndex));
}

// Takes a picked shape into the current row. With two rows, the first pick fills row 0 and makes
// row 1 current; the second completes the set and the dimension is built. Row 1 then stays
// current, so a third pick replaces its shape and the dimension is computed anew. Picking the
// shape the row already holds does nothing.
void TornavellGui_MeasurementCurrentItem::AppendShape (const ModelData_Shape& theShape, const ModelPrs_View3dObject& theObject)
{
    if (myCurrentIndex < 0 || myCurrentIndex >= myRows.size() || myMode == Undefined
        || myRows.at (myCurrentIndex)->Shape().IsSame (theShape)) {
        return;
    }
    myRows.at (myCurrentIndex)->SetShape (theShape, theObject);
    Q_EMIT dataChanged (index (myCurrentIndex), index (myCurrentIndex));
    SelectNextIndex();
    if (isReady()) {
        // The old dimension must leave the view before CreateView3dObject overwrites
        // myPresentation, the reference needed to take it out.
        RemoveView3dObject();
        CreateView3dObject();
    }
}

void TornavellGui_MeasurementCurrentItem::SelectNextIndex()
{
    // Relies on the order of the enum: modes from Distance on look for the first row still empty.
    // Finding one ends the method early, as the measurement cannot be ready yet.
    if (myMode >= Distance) {
        for (int aRow = 0; aRow < myRows.size(); ++aRow) {
            if (myRows.at (aRow)->Shape().IsNull()) {
                setCurrentIndex (aRow);
                return;
            }
        }
    }
    // In these two modes the result is text from the row itself, and CreateView3dObject returns
    // before its own resultChanged, so the signal is sent here.
    if (myMode == Coordinates || myMode == Length) {
        Q_EMIT resultChanged();
    }
    Q_EMIT isReadyChanged();
}

// Computes the result and builds the dimension from the rows' shapes, in row order. AppendShape
// calls it only when isReady() holds, so no null shape is passed on.
void TornavellGui_MeasurementCurrentItem::CreateView3dObject()
{
    if (myMode < Distance) {
        return;
    }
    std::vector<TopoDS_Shape> aShapes;
    for (const TornavellGui_MeasurementShapeInfo* aRow : myRows) {
        aShapes.push_back (aRow->Shape());
    }
    // Reset first, so that a computation yielding nothing shows "Undefined" and not the previous
    // measurement's value.
    myResult      = -1.;
    myOtherResult = -1.;
    const ModelPrs_View3dDimensionObject aPresentation =
        internal::ModelPrs_DimensionObjectFactoryImpl::Create (aShapes, myMode, myResult, myOtherResult);
    // Sent before the null test: the shown result has to change even when there is no dimension to
    // draw.
    Q_EMIT resultChanged();
    if (aPresentation.IsNull()) {
        return;
    }
    TornavellGui_MeasurementManager* aManager = Manager();
    aPresentation.Impl()->SetColor (Quantity_Color (Quantity_NOC_BLACK));
    if (aManager) {
        aPresentation.Impl()->SetSize (aManager->fontSize());
        if (IsAngleMode (myMode)) {
            aPresentation.Impl()->SetUnitsDisplayed (false);
            aPresentation.Impl()->SetAngleDisplayUnits (
                static_cast<Base_AngleUnit> (TornavellGui_Helper::ConvertAngleUnits (aManager->angleUnits())));
        } else {
            aPresentation.Impl()->SetLengthDisplayUnits (
                static_cast<Base_LengthUnit> (TornavellGui_Helper::ConvertLengthUnits (aManager->lengthUnits())));
        }
    }
    myPresentation = aPresentation;
    if (UZQuickOcc_View3d* aView = View()) {
        aView->Display (myPresentation, 0, 0);
        // While a saved measurement is linked, its rebuilt dimension is also selected in the view.
        if (myLink) {
            aView->Select (myPresentation, UZQuickOcc_View3d::ShapeList(), true);
        }
    }
}

// Takes the current dimension out of the view, depending on its state: with a shape missing it is
// removed and forgotten; when complete but unlinked, likewise; when linked to a saved item that
// has a presentation, it is only erased and myPresentation keeps its value.
void TornavellGui_MeasurementCurrentItem::RemoveView3dObject()
{
    UZQuickOcc_View3d* aView = View();
    if (!isReady()) {
        if (!myPresentation.IsNull()) {
            if (aView) {
                aView->Remove (myPresentation);
            }
            myPresentation = ModelPrs_View3dDimensionObject();
        }
        return;
    }
    if (myPresentation.IsNull()) {
        return;
    }
    if (!myLink) {
        if (aView) {
            aView->Remove (myPresentation);
        }
        myPresentation = ModelPrs_View3dDimensionObject();
    } else if (!myLink->Presentation().IsNull() && aView) {
        aView->Erase (myPresentation);
    }
}

QString TornavellGui_MeasurementCurrentItem::ConvertResultToString (double theValue) const
{
    // The value passed in is ignored here: the text comes from the first row's own property list,
    // so result() and otherResult() read the same in these modes.
    if (myMode == Coordinates || myMode == Length) {
        return myRows.isEmpty() ? QString()
                                : myRows.front()
                                      ->data (myRows.front()->index (0), TornavellGui_MeasurementShapeInfo::PropertyValueRole)
                                      .toString();
    }
    if (theValue < 0.) {
        return tr ("Undefined");
    }
    TornavellGui_MeasurementManager* aManager = Manager();
    double                           aCoef    = 1.;
    if (aManager && IsAngleMode (myMode)) {
        aCoef = internal::Base_Helper::UnitCoef (static_cast<Base_AngleUnit> (TornavellGui_Helper::ConvertAngleUnits (aManager->angleUnits())));
    } else if (aManager) {
        aCoef = internal::Base_Helper::UnitCoef (
            static_cast<Base_LengthUnit> (TornavellGui_Helper::ConvertLengthUnits (aManager->lengthUnits())));
    }
    // Results are stored independently of the display units and divided only here. With a
    // coefficient of 10, a stored 25 reads 2.5.
    const double aValue = theValue / aCoef;
    // Zero reads as 0, not as a power of ten.
    if (aValue == 0.) {
        return QStringLiteral ("0");
    }
    // Very large and very small values take scientific form with three decimals: 25000000 gives
    // 2.500e+07 and 0.005 gives 5.000e-03.
    if (aValue > 1e7 || std::abs (aValue) < 0.01) {
        return QStringLiteral ("%1").arg (aValue, 0, 'e', 3, QLatin1Char (' '));
    }
    // Precision -1 means Qt's default of six significant digits, so 1234.5678 reads 1234.57.
    return QStringLiteral ("%1").arg (aValue, 0, 'g', -1, QLatin1Char (' '));
}

// In a model with one row, index (1) is invalid and aSecond is empty; only the two-shape modes use
// it. A shape named Box and an unnamed face give "Box to Unnamed face".
QString TornavellGui_MeasurementCurrentItem::MakeLabel() const
{
    const QString aFirst  = data (index (0), LabelRole).toString();
    const QString aSecond = data (index (1), LabelRole).toString();
    switch (myMode) {
        case Coordinates: return tr ("Coordinates of ") + aFirst;
        case Length: return tr ("Length of ") + aFirst;
        case Distance:
        case AngleBetweenPlanes: return aFirst + tr (" to ") + aSecond;
        case Radius: return tr ("Radius of ") + aFirst;
        case Diameter: return tr ("Diameter of ") + aFirst;
        case Angle3Vertex: return tr ("Angle");
        default: return tr ("Undefined measurement");
    }
}

// Packs shapes, results, label and presentation into a new saved item. The presentation is shared,
// not rebuilt, and myLink is left as it was.
TornavellGui_MeasurementSavedItem* TornavellGui_MeasurementCurrentItem::CreateSavedItem()
{
    QList<TornavellGui_MeasurementSavedItem::ShapePair> aShapes;
    for (const TornavellGui_MeasurementShapeInfo* aRow : myRows) {
        aShapes.append (qMakePair (aRow->Shape(), aRow->Object()));
    }
    auto* anItem = new TornavellGui_MeasurementSavedItem (Manager(), myMode, myResult, myOtherResult, MakeLabel(), aShapes,
                                                          myPresentation);
    if (!myPresentation.IsNull()) {
        // The owner leads from the displayed object back to the saved item, so a dimension found
        // in the view can be matched to its measurement.
        Handle (TornavellGui_MeasurementOwner) anOwner = new TornavellGui_MeasurementOwner();
        anOwner->SetItem (anItem);
        myPresentation.Impl()->Object()->SetOwner (anOwner);
    }
    return anItem;
}

// Shows a saved measurement as the current one, sharing its presentation. Null and the item
// already linked are ignored.
void TornavellGui_MeasurementCurrentItem::Load (TornavellGui_MeasurementSavedItem* theItem)
{
    if (!theItem || theItem == myLink) {
        return;
    }
    TornavellGui_MeasurementManager* aManager = Manager();
    beginResetModel();
    myMode        = static_cast<MeasurementMode> (theItem->Mode());
    myResult      = theItem->Result();
    myOtherResult = theItem->OtherResult();
    // Must run before myPresentation and myLink are overwritten below: only a dimension that no
    // saved item holds is removed, while that of a previously linked item stays in the view.
    if (!myPresentation.IsNull() && !myLink) {
        if (UZQuickOcc_View3d* aView = View()) {
            aView->Remove (myPresentation);
        }
    }
    myPresentation = theItem->Presentation();
    DestroyRows();
    TornavellGui_MeasurementShapeInfo::CreateInfo (this, myRows, myMode, aManager ? aManager->lengthUnits() : QString(),
                                                   RememberedSelectionMode (myMode));
    const QList<TornavellGui_MeasurementSavedItem::ShapePair>& aShapes = theItem->Shapes();
    for (int aRow = 0; aRow < myRows.size() && aRow < aShapes.size(); ++aRow) {
        // The mode follows the saved shape and not the remembered default: a distance from a face
        // to an edge gets modes 4 and 2, though Distance starts with 4. It is set on the row
        // directly, so myRemembered keeps the user's choice.
        myRows.at (aRow)->setSelectionMode (TornavellGui_MeasurementCurrentItem_ModeOf (aShapes.at (aRow).first));
        myRows.at (aRow)->SetShape (aShapes.at (aRow).first, aShapes.at (aRow).second);
    }
    myLink = theItem;
    endResetModel();
    // Coordinates and Length get their row made current; the other modes open with no current row,
    // so a pick does not replace a saved shape, as AppendShape ignores picks at index -1.
    setCurrentIndex (myMode == Coordinates || myMode == Length ? 0 : -1);
    Q_EMIT measurementModeChanged();
    Q_EMIT resultChanged();
    Q_EMIT isReadyChanged();
}

// Forgets the measurement without touching its dimension in the view, unlike setMeasurementMode,
// which takes it out. Only the reference and the link are dropped here.
void TornavellGui_MeasurementCurrentItem::Clear()
{
    beginResetModel();
    myMode         = Undefined;
    myResult       = -1.;
    myOtherResult  = -1.;
    myPresentation = ModelPrs_View3dDimensionObject();
    DestroyRows();
    myLink = nullptr;
    endResetModel();
    setCurrentIndex (-1);
    Q_EMIT measurementModeChanged();
    Q_EMIT resultChanged();
    Q_EMIT isReadyChanged();
}

void TornavellGui_MeasurementCurrentItem::SetEnabled (bool theIsEnabled)
{
    UZQuickOcc_View3d* aView = View();
    if (!aView) {
        return;
    }
    if (!theIsEnabled) {
        aView->RemoveFilters();
    } else if (myCurrentIndex >= 0 && myMode != Undefined) {
        ArmRow (myCurrentIndex);
    }
}

void TornavellGui_MeasurementCurrentItem::SetHidden (bool theIsHidden)
{
    // Stored even when there is nothing to hide, because UpdateUnits reads it before displaying
    // the dimension again. A linked dimension is left alone below.
    myIsHidden               = theIsHidden;
    UZQuickOcc_View3d* aView = View();
    if (myPresentation.IsNull() || myLink || !aView) {
        return;
    }
    if (theIsHidden) {
        aView->Erase (myPresentation);
    } else {
        aView->Display (myPresentation, 0, 0);
    }
}

// Takes an angle or a length unit, whichever suits the current mode. The stored result needs no
// conversion: resultChanged makes it be read again with the manager's units, so the manager must
// already hold the new ones.
void TornavellGui_MeasurementCurrentItem::UpdateUnits (const QString& theUnits)
{
    if (!myPresentation.IsNull()) {
        UZQuickOcc_View3d* aView = View();
        if (aView) {
            aView->Remove (myPresentation);
        }
        if (IsAngleMode (myMode)) {
            myPresentation.SetAngleDisplayUnits (static_cast<Base_AngleUnit> (TornavellGui_Helper::ConvertAngleUnits (theUnits)));
        } else {
            myPresentation.SetLengthDisplayUnits (static_cast<Base_LengthUnit> (TornavellGui_Helper::ConvertLengthUnits (theUnits)));
        }
        // A hidden dimension gets its new units but stays out of the view.
        if (aView && !myIsHidden) {
            aView->Display (myPresentation, 0, 0);
        }
    }
    Q_EMIT resultChanged();
}

// The rows keep length units of their own, separate from those of the dimension that UpdateUnits
// handles.
void TornavellGui_MeasurementCurrentItem::UpdateShapeUnits (const QString& theLengthUnits)
{
    for (TornavellGui_MeasurementShapeInfo* aRow : myRows) {
        aRow->SetUnits (theLengthUnits);
    }
}

void TornavellGui_MeasurementCurrentItem::setSizeOfDimensionShape (int theSize)
{
    if (myPresentation.IsNull()) {
        return;
    }
    myPresentation.SetSize (theSize);
    if (UZQuickOcc_View3d* aView = View()) {
        aView->Remove (myPresentation);
    }
}

// A row out of range gives a null shape, the same answer as a row still waiting for its pick.
ModelData_Shape TornavellGui_MeasurementCurrentItem::Shape (int theRow) const
{
    return theRow >= 0 && theRow < myRows.size() ? myRows.at (theRow)->Shape() : ModelData_Shape();
}

// 0 stands for "no current row"; the picking modes used here start at 1.
int TornavellGui_MeasurementCurrentItem::CurrentSelectionMode() const
{
    return myCurrentIndex >= 0 && myCurrentIndex < myRows.size() ? myRows.at (myCurrentIndex)->selectionMode() : 0;
}

int TornavellGui_MeasurementCurrentItem::rowCount (const QModelIndex& theParent) const
{
    // A flat list: rows have no children, so a valid parent yields 0.
    return theParent.isValid() ? 0 : myRows.size();
}

QVariant TornavellGui_MeasurementCurrentItem::data (const QModelIndex& theIndex, int theRole) const
{
    if (!theIndex.isValid() || theIndex.row() >= myRows.size()) {
        return QVariant();
    }
    TornavellGui_MeasurementShapeInfo* aRow = myRows.at (theIndex.row());
    switch (theRole) {
        case LabelRole: {
            if (aRow->Shape().IsNull()) {
                return QVariant();
            }
            const QString aName = TornavellGui_Helper::FindNameByView3dObject (aRow->Shape(), aRow->Object());
            return aName.isEmpty() ? tr ("Unnamed ") + TornavellGui_MeasurementCurrentItem_ShapeWord (aRow->Shape()) : aName;
        }
        // Before the pick the icon shows what the row asks for, afterwards what it got: an empty
        // row in mode 4 ends in "face", and in "edge" once it holds an edge.
        case IconPathRole:
            return QStringLiteral ("image://imageprovider/icon-L2STRUCTUREPANEL-%1")
                .arg (aRow->Shape().IsNull() ? TornavellGui_MeasurementCurrentItem_ModeWord (aRow->selectionMode())
                                             : TornavellGui_MeasurementCurrentItem_ShapeWord (aRow->Shape()));
        // Hands out the row object itself. It lives only until DestroyRows, so the pointer must
        // not be kept across a model reset.
        case ShapeModelRole: return QVariant::fromValue<QObject*> (aRow);
        default: return QVariant();
    }
}

QHash<int, QByteArray> TornavellGui_MeasurementCurrentItem::roleNames() const
{
    return { { LabelRole, "label" }, { IconPathRole, "iconPath" }, { ShapeModelRole, "shapeModel" } };
}

} // namespace velto
