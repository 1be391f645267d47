/*
 * Turns the colours, visibility and names stored on document labels into maps keyed by located
 * shapes. CollectAttributes walks down from a label, multiplying placements on the way, and writes
 * what it finds so that outer labels replace inner ones. ShapeAttributes runs it for each given
 * label and then passes the collected styles to a resolver, which walks the actual topology and
 * records colours where they change or are still owed from above. Styles are gathered afresh per
 * label, while colours and names accumulate in the caller's maps.
 */
#include <BaseXDE_DocModelImpl.hxx>

#include <TColStd_HSequenceOfExtendedString.hxx>
#include <TDF_AttributeSequence.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <TopoDS_Iterator.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_GraphNode.hxx>
#include <XCAFDoc_LayerTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <unordered_map>
#include <vector>

namespace velto {
namespace internal {

namespace {

// Locations along one path through the assembly, outermost first; the order matters because they
// are multiplied from left to right.
typedef std::vector<TopLoc_Location> BaseXDE_DocModelImpl_Placements;

//! The colours of a label's colour tool entries: the generic colour as both,
//! then the surface and the curve colour over it.
void BaseXDE_DocModelImpl_FillColors (const opencascade::handle<XCAFDoc_ColorTool>& theColors, const TDF_Label& theLabel,
                                      XCAFPrs_Style& theStyle)
{
    Quantity_Color aColor;
    // The generic colour has to come first so that the specific kinds can overwrite it: generic
    // red with curve blue ends as a red surface and blue curves.
    if (theColors->GetColor (theLabel, XCAFDoc_ColorGen, aColor)) {
        theStyle.SetColorCurv (aColor);
        theStyle.SetColorSurf (aColor);
    }
    if (theColors->GetColor (theLabel, XCAFDoc_ColorSurf, aColor)) {
        theStyle.SetColorSurf (aColor);
    }
    if (theColors->GetColor (theLabel, XCAFDoc_ColorCurv, aColor)) {
        theStyle.SetColorCurv (aColor);
    }
}

// True when the style holds something worth storing, which includes being hidden; only a visible
// style without colours gives false.
bool BaseXDE_DocModelImpl_IsShown (const XCAFPrs_Style& theStyle)
{
    return theStyle.IsSetColorSurf() || theStyle.IsSetColorCurv() || !theStyle.IsVisible();
}

//! The style a label gives its shape: hidden when the colour tool hides it
//! or all its layers are hidden, else its colours.
XCAFPrs_Style BaseXDE_DocModelImpl_LabelStyle (const opencascade::handle<XCAFDoc_ColorTool>& theColors,
                                               const opencascade::handle<XCAFDoc_LayerTool>& theLayers,
                                               const TDF_Label&                              theLabel)
{
    XCAFPrs_Style aStyle;
    opencascade::handle<TColStd_HSequenceOfExtendedString> aNames = new TColStd_HSequenceOfExtendedString();
    theLayers->GetLayers (theLabel, aNames);
    int aNbHidden = 0;
    for (TColStd_HSequenceOfExtendedString::Iterator anIt (*aNames); anIt.More(); anIt.Next()) {
        TDF_Label aLayer;
        // Layers are looked up by name, and a name without a layer label counts as not hidden.
        if (theLayers->FindLayer (anIt.Value(), aLayer) && !theLayers->IsVisible (aLayer)) {
            ++aNbHidden;
        }
    }
    // With two layers, one hidden, the shape stays visible; both must be hidden. The length test
    // matters because a label without layers would otherwise match 0 == 0 and be hidden.
    if ((aNames->Length() > 0 && aNbHidden == aNames->Length()) || !theColors->IsVisible (theLabel)) {
        aStyle.SetVisibility (Standard_False);
        // A hidden label returns before its colours are read, so its style carries visibility
        // only.
        return aStyle;
    }
    BaseXDE_DocModelImpl_FillColors (theColors, theLabel, aStyle);
    return aStyle;
}

//! The shapes an occurrence label stands for, each placed by the product of
//! the placements met on the way down (the first outermost).
bool BaseXDE_DocModelImpl_OccurrenceShapes (const TDF_Label&                        theLabel,
                                            const BaseXDE_DocModelImpl_Placements& thePlacements,
                                            std::vector<TopoDS_Shape>&             theShapes)
{
    TDF_LabelSequence aNext;
    if (XCAFDoc_ShapeTool::GetSHUONextUsage (theLabel, aNext) && !aNext.IsEmpty()) {
        bool isFound = false;
        for (TDF_LabelSequence::Iterator anIt (aNext); anIt.More(); anIt.Next()) {
            // Each branch extends its own copy, so the location added for one usage does not leak
            // into its siblings.
            BaseXDE_DocModelImpl_Placements aPlacements = thePlacements;
            // The occurrence label sits below the component it belongs to, so the father supplies
            // the location.
            const TopLoc_Location           aLocation   = XCAFDoc_ShapeTool::GetLocation (anIt.Value().Father());
            bool                            isNew       = true;
            for (const TopLoc_Location& aKnown : aPlacements) {
                isNew = isNew && !aKnown.IsEqual (aLocation);
            }
            if (isNew) {
                aPlacements.push_back (aLocation);
            }
            // The recursive call stands before isFound so that every branch is walked; the other
            // way round, || would skip the remaining ones after the first success.
            isFound = BaseXDE_DocModelImpl_OccurrenceShapes (anIt.Value(), aPlacements, theShapes) || isFound;
        }
        return isFound;
    }
    TopoDS_Shape aShape;
    // Reached at the end of a chain, where the father is the last component. Without placements
    // there is nothing to position it by.
    if (!XCAFDoc_ShapeTool::GetShape (theLabel.Father(), aShape) || aShape.IsNull() || thePlacements.empty()) {
        return false;
    }
    TopLoc_Location aPlacement;
    for (const TopLoc_Location& aLocation : thePlacements) {
        // Placements A, B, C give A * B * C, so the innermost C acts on the shape first.
        aPlacement = aPlacement.Multiplied (aLocation);
    }
    // Located replaces the shape's own location instead of adding to it; the last component's
    // location is already part of the product and must not count twice.
    theShapes.push_back (aShape.Located (aPlacement));
    return true;
}

//! Whether an own style differs from the inherited one.
bool BaseXDE_DocModelImpl_Differs (const XCAFPrs_Style& theOwn, const XCAFPrs_Style& theInherited)
{
    if (theOwn.IsVisible() != theInherited.IsVisible()) {
        return true;
    }
    // Both are hidden at this point, so differing colours do not matter.
    if (!theOwn.IsVisible()) {
        return false;
    }
    if (theOwn.IsSetColorSurf() != theInherited.IsSetColorSurf() || theOwn.IsSetColorCurv() != theInherited.IsSetColorCurv()) {
        return true;
    }
    // The surface colour is compared with its transparency, so equal colours with different alpha
    // still count as a change. Curve colours below are compared by colour alone.
    if (theOwn.IsSetColorSurf()
        && (!theOwn.GetColorSurf().IsEqual (theInherited.GetColorSurf())
            || std::abs (theOwn.GetColorSurfRGBA().Alpha() - theInherited.GetColorSurfRGBA().Alpha()) > Quantity_Color::Epsilon())) {
        return true;
    }
    return theOwn.IsSetColorCurv() && !theOwn.GetColorCurv().IsEqual (theInherited.GetColorCurv());
}

//! Resolves the styles of a shape and its sub-shapes into one colour each.
class BaseXDE_DocModelImpl_Resolver
{
public:
    // Keeps references to both maps, which must outlive the resolver. The styled shapes seed the
    // lookup by their TShape, which ignores location, so HasStyled may answer true for an unstyled
    // placement of a styled shape. That costs an extra visit but misses nothing.
    BaseXDE_DocModelImpl_Resolver (const BaseXDE_DocModelImpl::StyleMap& theStyles, BaseXDE_DocModelImpl::ColorMap& theColors,
                                   TopAbs_ShapeEnum theSurfaceKind, TopAbs_ShapeEnum theCurveKind, TopAbs_ShapeEnum theLimitKind)
    : myStyles (theStyles), myColors (theColors), mySurfaceKind (theSurfaceKind), myCurveKind (theCurveKind), myLimitKind (theLimitKind)
    {
        for (const auto& anEntry : myStyles) {
            myStyled.emplace (anEntry.first.TShape().get(), true);
        }
    }

    // Walks down from theShape with the style in force above it. theIsForced says that a colour
    // from above is still unrecorded and is owed to the first eligible shape. Example with faces
    // and edges wanted: a solid with generic red is not eligible itself, so the debt passes
    // through the shell to each face. The face records red and clears the debt, and its edges
    // record nothing unless they have a differing style of their own.
    void Resolve (const TopoDS_Shape& theShape, const XCAFPrs_Style& theInherited, bool theIsForced)
    {
        if (myColors.count (theShape) > 0) {
            return; // the first colour recorded wins; shared sub-shapes are resolved once
        }
        XCAFPrs_Style aCurrent = theInherited;
        bool          isChanged = false;
        bool          isForced  = theIsForced;
        const auto    anOwn     = myStyles.find (theShape);
        if (anOwn != myStyles.end()) {
            XCAFPrs_Style aStyle = anOwn->second;
            // Colours missing from the own style are filled in before the comparison. An own red
            // surface under an inherited red surface and blue curve thus becomes equal to the
            // inherited style and counts as no change.
            if (!aStyle.IsSetColorCurv() && theInherited.IsSetColorCurv()) {
                aStyle.SetColorCurv (theInherited.GetColorCurv());
            }
            if (!aStyle.IsSetColorSurf() && theInherited.IsSetColorSurf()) {
                aStyle.SetColorSurf (theInherited.GetColorSurf());
            }
            isChanged = BaseXDE_DocModelImpl_Differs (aStyle, theInherited);
            isForced  = isForced || isChanged;
            aCurrent  = aStyle;
        }
        const TopAbs_ShapeEnum aKind = theShape.ShapeType();
        bool                   isEligible = false;
        Quantity_Color         aColor;
        // Surface colours apply from solid to face and curve colours from wire to vertex.
        // Compounds and compsolids match neither branch, so they record nothing and leave a forced
        // colour to the shapes below.
        if ((aKind == TopAbs_SOLID || aKind == TopAbs_SHELL || aKind == TopAbs_FACE) && aCurrent.IsSetColorSurf()) {
            aColor     = aCurrent.GetColorSurf();
            isEligible = aKind == mySurfaceKind || mySurfaceKind == TopAbs_SHAPE;
        } else if ((aKind == TopAbs_WIRE || aKind == TopAbs_EDGE || aKind == TopAbs_VERTEX) && aCurrent.IsSetColorCurv()) {
            aColor     = aCurrent.GetColorCurv();
            isEligible = aKind == myCurveKind || myCurveKind == TopAbs_SHAPE;
        }
        if (isEligible && (isChanged || theIsForced)) {
            myColors[theShape] = aColor;
            // The shapes below inherit the colour just recorded, so they need an entry only if
            // their style changes again.
            isForced           = false;
        }
        // Below a shape that passes down nothing to record, only shapes with
        // styles of their own can record anything.
        const bool isPassing = isForced && (aCurrent.IsSetColorSurf() || aCurrent.IsSetColorCurv());
        // TopAbs kinds are numbered from compound up to vertex, so <= means the limit kind or a
        // larger container. With the limit at face, a face still hands its wires to Resolve, and
        // the descent stops at those wires.
        if (aKind <= myLimitKind && (isPassing || HasStyled (theShape))) {
            // The iterator's defaults apply the parent's location to each sub-shape, which the
            // lookup in myStyles needs because its keys include the location.
            for (TopoDS_Iterator anIt (theShape); anIt.More(); anIt.Next()) {
                Resolve (anIt.Value(), aCurrent, isForced);
            }
        }
    }

private:
    //! Whether the shape or a sub-shape of it has a style in any location.
    bool HasStyled (const TopoDS_Shape& theShape)
    {
        const auto aFound = myStyled.find (theShape.TShape().get());
        if (aFound != myStyled.end()) {
            return aFound->second;
        }
        bool hasStyled = false;
        // Location and orientation are left out here, as the answer is stored per TShape; the loop
        // stops at the first styled sub-shape.
        for (TopoDS_Iterator anIt (theShape, Standard_False, Standard_False); anIt.More() && !hasStyled; anIt.Next()) {
            hasStyled = HasStyled (anIt.Value());
        }
        // Negative answers are stored too, so geometry shared by many instances is searched only
        // once per resolver.
        myStyled.emplace (theShape.TShape().get(), hasStyled);
        return hasStyled;
    }

    const BaseXDE_DocModelImpl::StyleMap& myStyles;
    BaseXDE_DocModelImpl::ColorMap&       myColors;
    TopAbs_ShapeEnum                      mySurfaceKind;
    TopAbs_ShapeEnum                      myCurveKind;
    TopAbs_ShapeEnum                      myLimitKind;
    std::unordered_map<const TopoDS_TShape*, bool> myStyled; //!< per shape: it or a sub-shape has a style
};

} // namespace

void BaseXDE_DocModelImpl::CollectAttributes (const TDF_Label&                               theLabel,
                                              const TopLoc_Location&                         thePlacement,
                                              const opencascade::handle<XCAFDoc_ShapeTool>& theShapeTool,
                                              const opencascade::handle<XCAFDoc_ColorTool>& theColorTool,
                                              const opencascade::handle<XCAFDoc_LayerTool>& theLayerTool,
                                              StyleMap&                                      theStyles,
                                              NameMap&                                       theNames) const
{
    TDF_Label aReferred;
    if (XCAFDoc_ShapeTool::GetReferredShape (theLabel, aReferred)) {
        // The referred shape is collected first, so that the reference's own style and name,
        // written further down, replace it for the same placed shape. Its placement is the outer
        // one times the reference's location: 100 along X outside and 10 inside give 110.
        CollectAttributes (aReferred, thePlacement.Multiplied (XCAFDoc_ShapeTool::GetLocation (theLabel)), theShapeTool, theColorTool,
                           theLayerTool, theStyles, theNames);
    }
    TDF_LabelSequence aComponents;
    // Only direct components are asked for, since the recursion reaches the deeper ones and
    // multiplies the placements on the way.
    if (XCAFDoc_ShapeTool::GetComponents (theLabel, aComponents, Standard_False)) {
        for (TDF_LabelSequence::Iterator anIt (aComponents); anIt.More(); anIt.Next()) {
            CollectAttributes (anIt.Value(), thePlacement, theShapeTool, theColorTool, theLayerTool, theStyles, theNames);
        }
    }
    TDF_LabelSequence aLabels;
    XCAFDoc_ShapeTool::GetSubShapes (theLabel, aLabels);
    // The label itself goes last, after its sub-shape labels, so its own entry wins if both yield
    // the same shape.
    aLabels.Append (theLabel);
    for (TDF_LabelSequence::Iterator anIt (aLabels); anIt.More(); anIt.Next()) {
        const TDF_Label&    aLabel = anIt.Value();
        const XCAFPrs_Style aStyle = BaseXDE_DocModelImpl_LabelStyle (theColorTool, theLayerTool, aLabel);
        if (XCAFDoc_ShapeTool::IsComponent (aLabel)) {
            TDF_AttributeSequence anOccurrences;
            XCAFDoc_ShapeTool::GetAllComponentSHUO (aLabel, anOccurrences);
            for (TDF_AttributeSequence::Iterator anOccIt (anOccurrences); anOccIt.More(); anOccIt.Next()) {
                const opencascade::handle<XCAFDoc_GraphNode> aNode = opencascade::handle<XCAFDoc_GraphNode>::DownCast (anOccIt.Value());
                if (aNode.IsNull()) {
                    continue;
                }
                const TDF_Label   anOccurrence = aNode->Label();
                TDF_LabelSequence aNext;
                // An occurrence without a next usage is skipped here; OccurrenceShapes reaches
                // such chain ends while walking down from an occurrence above them.
                if (!XCAFDoc_ShapeTool::GetSHUONextUsage (anOccurrence, aNext) || aNext.IsEmpty()) {
                    continue;
                }
                XCAFPrs_Style anOccStyle;
                // As with labels, being hidden excludes colours, but an occurrence's layers are
                // not consulted.
                if (!theColorTool->IsVisible (anOccurrence)) {
                    anOccStyle.SetVisibility (Standard_False);
                } else {
                    BaseXDE_DocModelImpl_FillColors (theColorTool, anOccurrence, anOccStyle);
                }
                if (!BaseXDE_DocModelImpl_IsShown (anOccStyle)) {
                    continue;
                }
                BaseXDE_DocModelImpl_Placements aPlacements;
                // An identity would not change the product and is left out. The component's own
                // location is added in any case, so the list is never empty when OccurrenceShapes
                // receives it.
                if (!thePlacement.IsIdentity()) {
                    aPlacements.push_back (thePlacement);
                }
                aPlacements.push_back (XCAFDoc_ShapeTool::GetLocation (aLabel));
                std::vector<TopoDS_Shape> aShapes;
                BaseXDE_DocModelImpl_OccurrenceShapes (anOccurrence, aPlacements, aShapes);
                for (const TopoDS_Shape& aShape : aShapes) {
                    // The components below were collected earlier in this call, so the style of
                    // this particular occurrence replaces the one the part got from its own
                    // labels.
                    theStyles[aShape] = anOccStyle;
                }
            }
        }
        opencascade::handle<TDataStd_Name> aName;
        const bool                         hasName = aLabel.FindAttribute (TDataStd_Name::GetID(), aName);
        const bool                         isShown = BaseXDE_DocModelImpl_IsShown (aStyle);
        // Labels with nothing to store are dropped before the shape lookup.
        if (!isShown && !hasName) {
            continue;
        }
        TopoDS_Shape aShape;
        if (!XCAFDoc_ShapeTool::GetShape (aLabel, aShape) || aShape.IsNull()) {
            continue;
        }
        // Move puts the placement in front of the location the shape already has, unlike Located,
        // which would discard it.
        aShape.Move (thePlacement);
        if (hasName) {
            theNames[aShape] = aName->Get();
        }
        if (isShown) {
            theStyles[aShape] = aStyle;
        }
    }
}

bool BaseXDE_DocModelImpl::ShapeAttributes (const NCollection_Sequence<TDF_Label>& theLabels,
                                            ColorMap&                              theColors,
                                            NameMap&                               theNames,
                                            TopAbs_ShapeEnum                       theSurfaceKind,
                                            TopAbs_ShapeEnum                       theCurveKind,
                                            TopAbs_ShapeEnum                       theLimitKind) const
{
    if (myDocument.IsNull()) {
        return false;
    }
    const TDF_Label                               aMain   = myDocument->Main();
    const opencascade::handle<XCAFDoc_ShapeTool> aShapes = XCAFDoc_DocumentTool::ShapeTool (aMain);
    const opencascade::handle<XCAFDoc_ColorTool> aColors = XCAFDoc_DocumentTool::ColorTool (aMain);
    const opencascade::handle<XCAFDoc_LayerTool> aLayers = XCAFDoc_DocumentTool::LayerTool (aMain);
    bool                                          isFound = false;
    for (NCollection_Sequence<TDF_Label>::Iterator anIt (theLabels); anIt.More(); anIt.Next()) {
        StyleMap     aStyles;
        const size_t aNbNames = theNames.size();
        CollectAttributes (anIt.Value(), TopLoc_Location(), aShapes, aColors, aLayers, aStyles, theNames);
        // The caller's name map may already hold entries, so the size before this label is the
        // reference; only newly added shapes count as found names.
        isFound = isFound || !aStyles.empty() || theNames.size() > aNbNames;
        TopoDS_Shape aShape;
        // Without any style nothing below the root records a colour.
        if (!aStyles.empty() && XCAFDoc_ShapeTool::GetShape (anIt.Value(), aShape) && !aShape.IsNull()) {
            // The root starts with an empty inherited style and is forced. This records nothing by
            // itself, because a shape also needs a colour to be eligible. The temporary resolver
            // ends with this statement, before the styles it refers to.
            BaseXDE_DocModelImpl_Resolver (aStyles, theColors, theSurfaceKind, theCurveKind, theLimitKind)
                .Resolve (aShape, XCAFPrs_Style(), true);
        }
    }
    return isFound;
}

bool BaseXDE_DocModelImpl::ShapeAttributes (ColorMap&        theColors,
                                            NameMap&         theNames,
                                            bool             theVisibleOnly,
                                            TopAbs_ShapeEnum theSurfaceKind,
                                            TopAbs_ShapeEnum theCurveKind,
                                            TopAbs_ShapeEnum theLimitKind) const
{
    NCollection_Sequence<TDF_Label> aRoots;
    // A null document yields no roots, and the overload called next then returns false.
    Roots (myDocument, aRoots, theVisibleOnly);
    return ShapeAttributes (aRoots, theColors, theNames, theSurfaceKind, theCurveKind, theLimitKind);
}

} // namespace internal
} // namespace velto
