/*
 * Holds one finished measurement and applies its tick, units and text size to its dimension in the
 * manager's view. The tick is kept apart from what the view shows, so a dimension can be hidden or
 * removed for a while and come back as it was. Without a manager or a view the values are still
 * stored.
 */
#include <TornavellGui_MeasurementSavedItem.hxx>

#include <TornavellGui_Helper.hxx>
#include <TornavellGui_MeasurementCurrentItem.hxx>
#include <TornavellGui_MeasurementManager.hxx>

#include <UZQuickOcc_View3d.hxx>

namespace velto {

// A measurement with a dimension starts ticked, one without starts unticked.
TornavellGui_MeasurementSavedItem::TornavellGui_MeasurementSavedItem (TornavellGui_MeasurementManager*      theManager,
                                                                      int                                   theMode,
                                                                      double                                theResult,
                                                                      double                                theOtherResult,
                                                                      const QString&                        theLabel,
                                                                      const QList<ShapePair>&               theShapes,
                                                                      const ModelPrs_View3dDimensionObject& thePresentation)
    : myManager (theManager),
      myMode (theMode),
      myResult (theResult),
      myOtherResult (theOtherResult),
      myLabel (theLabel),
      myIsDisplayed (!thePresentation.IsNull()),
      myShapes (theShapes),
      myPresentation (thePresentation)
{}

void TornavellGui_MeasurementSavedItem::setDisplayed (bool theIsDisplayed)
{
    if (theIsDisplayed == myIsDisplayed) {
        return;
    }
    // Stored before the view is looked at, so the tick is right even when nothing can be drawn.
    myIsDisplayed = theIsDisplayed;
    UZQuickOcc_View3d* aView = myManager ? myManager->View() : nullptr;
    if (myPresentation.IsNull() || !aView) {
        return;
    }
    if (theIsDisplayed) {
        aView->Display (myPresentation, 0, 0);
    } else {
        aView->Erase (myPresentation);
    }
}

void TornavellGui_MeasurementSavedItem::UpdateUnits (const QString& theUnits)
{
    if (myPresentation.IsNull()) {
        return;
    }
    UZQuickOcc_View3d* aView = myManager ? myManager->View() : nullptr;
    if (aView) {
        aView->Erase (myPresentation);
    }
    // Relies on the order of the enumeration: Diameter (4) and below take a length unit,
    // AngleBetweenPlanes (5) and Angle3Vertex (6) an angle unit. This must agree with
    // IsAngleMode(), by which the manager chooses the items to call.
    if (myMode < TornavellGui_MeasurementCurrentItem::AngleBetweenPlanes) {
        myPresentation.SetLengthDisplayUnits (static_cast<Base_LengthUnit> (TornavellGui_Helper::ConvertLengthUnits (theUnits)));
    } else {
        myPresentation.SetAngleDisplayUnits (static_cast<Base_AngleUnit> (TornavellGui_Helper::ConvertAngleUnits (theUnits)));
    }
    // The dimension was erased above whatever its state, so it returns only if it is ticked and
    // measurements are not hidden.
    if (aView && myIsDisplayed && !(myManager && myManager->IsHidden())) {
        aView->Display (myPresentation, 0, 0);
    }
}

void TornavellGui_MeasurementSavedItem::setSizeOfDimensionShape (int theSize)
{
    if (myPresentation.IsNull()) {
        return;
    }
    myPresentation.SetSize (theSize);
    if (UZQuickOcc_View3d* aView = myManager ? myManager->View() : nullptr) {
        // The dimension is not displayed again here; the tick stays as it was, and DisplayItems()
        // of the manager uses it to decide what returns.
        aView->Remove (myPresentation);
    }
}

} // namespace velto
