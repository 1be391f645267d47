#include <ModelPrs_OCCOpenGlGraphicDriver.hxx>

#include <ModelPrs_OCCOpenGlView.hxx>

#include <Graphic3d_Layer.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ModelPrs_OCCOpenGlGraphicDriver, OpenGl_GraphicDriver)

ModelPrs_OCCOpenGlGraphicDriver::ModelPrs_OCCOpenGlGraphicDriver (const Handle(Aspect_DisplayConnection)& theDisplay,
                                                                  bool                                    theToInitialize)
    : OpenGl_GraphicDriver (theDisplay, theToInitialize)
{
}

ModelPrs_OCCOpenGlGraphicDriver::~ModelPrs_OCCOpenGlGraphicDriver() = default;

// The kernel's own view creation with the view class replaced: the new view
// gets every layer of the driver, in the driver's order.
Handle(Graphic3d_CView) ModelPrs_OCCOpenGlGraphicDriver::CreateView (const Handle(Graphic3d_StructureManager)& theMgr)
{
    Handle(ModelPrs_OCCOpenGlView) aView = new ModelPrs_OCCOpenGlView (theMgr, this, myCaps, GetStateCounter());
    myMapOfView.Add (aView);
    for (NCollection_List<Handle(Graphic3d_Layer)>::Iterator aLayerIter (myLayers); aLayerIter.More(); aLayerIter.Next()) {
        const Handle(Graphic3d_Layer)& aLayer = aLayerIter.Value();
        aView->InsertLayerAfter (aLayer->LayerId(), aLayer->LayerSettings(), Graphic3d_ZLayerId_UNKNOWN);
    }
    return aView;
}

} // namespace internal
} // namespace velto
