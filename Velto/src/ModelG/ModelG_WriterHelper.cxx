#include <ModelG_WriterHelper.hxx>

#include <Base_Allocator.hxx>
#include <Base_CancellationLink.hxx>
#include <Base_ParallelFor.hxx>
#include <Base_GeneratorV2.hxx>
#include <Base_Helper.hxx>
#include <Base_LoggerOrder.hxx>
#include <Base_RWInfo.hxx>
#include <Base_String.hxx>
#include <Base_NoCopy.hxx>
#include <Base_WriterParameters.hxx>
#include <AlgoTolerance_EdgeEnds.hxx>
#include <ModelAlgo_BRepMesherParameters.hxx>
#include <ModelAlgo_BoundingBox.hxx>
#include <ModelAlgo_FaceArea.hxx>
#include <ModelData_Box.hxx>
#include <ModelAlgo_SceneGraphConverter.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Layer.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_RepresentationImpl.hxx>
#include <ModelData_RepresentationTouchVisitor.hxx>
#include <ModelData_RepresentationVisitorApplier.hxx>
#include <ModelData_SceneGraphElementAnyFilter.hxx>
#include <ModelData_SceneGraphElementUniqueVisitor.hxx>
#include <ModelData_ShapeFactory.hxx>
#include <ModelData_TextureSet.hxx>
#include <ModelData_FileTexture.hxx>
#include <ModelData_Transformation.hxx>
#include <ModelG_NamePath.hxx>
#include <Base_Logger.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyRepresentationImpl.hxx>
#include <ModelData_PolyLineSet.hxx>
#include <ModelData_PolyPointSet.hxx>
#include <ModelData_PolyShapeList.hxx>

#include <BRep_Builder.hxx>
#include <BRepTools.hxx>
#include <BRepBuilderAPI_NurbsConvert.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <gp_Vec2d.hxx>
#include <Algo_Curve.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <memory>
#include <sstream>
#include <Standard_ErrorHandler.hxx>
#include <NCollection_DataMap.hxx>
#include <Bnd_Box.hxx>
#include <BRepBndLib.hxx>
#include <BRepClass3d_SolidClassifier.hxx>
#include <BRep_Tool.hxx>
#include <Adaptor2d_Curve2d.hxx>
#include <Geom2dConvert.hxx>
#include <Geom2dConvert_ApproxCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <gp_Ax1.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_ElementarySurface.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_Line.hxx>
#include <ShapeAnalysis_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <Precision.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>
#include <NCollection_IndexedDataMap.hxx>
#include <Poly_Triangulation.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_ListOfShape.hxx>

#include <boost/core/demangle.hpp>

#include <deque>
#include <exception>
#include <typeinfo>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iomanip>
#include <limits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace velto {
namespace internal {

namespace {

//! The name path that all three forms keep.
class ModelG_PartAppenderPaths
{
public:
    //! The path of theElement, one level below those entered.
    TCollection_ExtendedString PathOf (const ModelData_SceneGraphElement& theElement)
    {
        myNames.Push (theElement.Name());
        TCollection_ExtendedString aPath = myNames.Tail (ModelG_WriterHelper::MaxPathLength);
        myNames.Pop();
        return aPath;
    }

    void PushPath (const ModelData_SceneGraphElement& theElement) { myNames.Push (theElement.Name()); }
    void PopPath() { myNames.Pop(); }

private:
    ModelG_NamePath myNames;
};

template <typename TOutput>
class ModelG_PartAppender;

//! Name list.
template <>
class ModelG_PartAppender<ModelG_WriterHelper::NamedPartList> : public ModelData_Model::ElementVisitor,
                                                                 public Base_NoCopy,
                                                                 private ModelG_PartAppenderPaths
{
public:
    explicit ModelG_PartAppender (ModelG_WriterHelper::NamedPartList& theParts) : myParts (theParts) {}

    void operator() (const ModelData_Part& thePart) override { myParts.emplace_back (thePart, PathOf (thePart)); }
    bool VisitEnter (const ModelData_Assembly& theAssembly) override { return Enter (theAssembly); }
    void VisitLeave (const ModelData_Assembly&) override { PopPath(); }
    bool VisitEnter (const ModelData_Instance& theInstance) override { return Enter (theInstance); }
    void VisitLeave (const ModelData_Instance&) override { PopPath(); }

private:
    bool Enter (const ModelData_SceneGraphElement& theElement)
    {
        PushPath (theElement);
        return true;
    }

    ModelG_WriterHelper::NamedPartList& myParts;
};

//! Element-path list.
template <>
class ModelG_PartAppender<ModelG_WriterHelper::PathPartList> : public ModelData_Model::ElementVisitor,
                                                                public Base_NoCopy,
                                                                private ModelG_PartAppenderPaths
{
public:
    ModelG_PartAppender (ModelG_WriterHelper::PathPartList& theParts, const ModelG_WriterHelper::ElementPath& thePrefix)
        : myParts (theParts), myPrefix (thePrefix) {}

    void operator() (const ModelData_Part& thePart) override
    {
        ModelG_WriterHelper::ElementPath aPath = myPrefix;
        aPath.insert (aPath.end(), myEntered.begin(), myEntered.end());
        aPath.push_back (thePart);
        myParts.emplace_back (thePart, aPath);
    }
    bool VisitEnter (const ModelData_Assembly& theAssembly) override { return Enter (theAssembly); }
    void VisitLeave (const ModelData_Assembly&) override { Leave(); }
    bool VisitEnter (const ModelData_Instance& theInstance) override { return Enter (theInstance); }
    void VisitLeave (const ModelData_Instance&) override { Leave(); }

private:
    bool Enter (const ModelData_SceneGraphElement& theElement)
    {
        PushPath (theElement);
        myEntered.push_back (theElement);
        return true;
    }
    void Leave()
    {
        PopPath();
        myEntered.pop_back();
    }

    ModelG_WriterHelper::PathPartList&      myParts;
    const ModelG_WriterHelper::ElementPath& myPrefix;
    ModelG_WriterHelper::ElementPath        myEntered;
};

//! Placement list.
template <>
class ModelG_PartAppender<ModelG_WriterHelper::PlacedPartList> : public ModelData_Model::ElementVisitor,
                                                                  public Base_NoCopy,
                                                                  private ModelG_PartAppenderPaths
{
public:
    explicit ModelG_PartAppender (ModelG_WriterHelper::PlacedPartList& theParts) : myParts (theParts)
    {
        myPlacements.emplace_back (gp_Trsf(), ModelData_Appearance());
    }

    void operator() (const ModelData_Part& thePart) override
    {
        const auto& aTop = myPlacements.back();
        ModelData_Appearance anAppearance = aTop.second;
        if (anAppearance.IsNull()) {
            const ModelData_Appearance anOwn = thePart.Appearance();
            if (!anOwn.IsNull()) {
                anAppearance.CopyAndOverrideWith (anOwn);
            }
        }
        myParts.emplace_back (std::make_pair (thePart, PathOf (thePart)), std::make_pair (aTop.first, anAppearance));
    }
    bool VisitEnter (const ModelData_Assembly& theAssembly) override { return Enter (theAssembly, nullptr); }
    void VisitLeave (const ModelData_Assembly&) override { Leave(); }
    bool VisitEnter (const ModelData_Instance& theInstance) override { return Enter (theInstance, &theInstance); }
    void VisitLeave (const ModelData_Instance&) override { Leave(); }

private:
    bool Enter (const ModelData_SceneGraphElement& theElement, const ModelData_Instance* theInstance)
    {
        PushPath (theElement);
        std::pair<gp_Trsf, ModelData_Appearance> aPlacement = myPlacements.back();
        if (theInstance && theInstance->HasTransformation()) {
            aPlacement.first.Multiply (static_cast<const gp_Trsf&> (theInstance->Transformation()));
        }
        const ModelData_Appearance anOwn = theElement.Appearance();
        if (!anOwn.IsNull()) {
            aPlacement.second = anOwn;
        }
        myPlacements.push_back (aPlacement);
        return true;
    }
    void Leave()
    {
        PopPath();
        myPlacements.pop_back();
    }

    ModelG_WriterHelper::PlacedPartList& myParts;
    std::deque<std::pair<gp_Trsf, ModelData_Appearance>, Base_Allocator<std::pair<gp_Trsf, ModelData_Appearance> > >
        myPlacements;
};

template <typename TRoot>
void ModelG_WriterHelper_Walk (const TRoot& theRoot, ModelData_Model::ElementVisitor& theAppender, bool theUnique)
{
    if (theUnique) {
        ModelData_SceneGraphElementUniqueVisitor aUnique (theAppender);
        theRoot.Accept (aUnique);
    } else {
        theRoot.Accept (theAppender);
    }
}

} // namespace

void ModelG_WriterHelper::MeshAndLoad (const ModelData_Model&                   theModel,
                                       const Base_WriterParameters&             theParameters,
                                       const ModelData_SceneGraphElementFilter& theFilter,
                                       const Base_ProgressStatus&               theStatus)
{
    const ModelAlgo_BRepMesherParameters aMesher (ModelAlgo_BRepMesherParameters::Fine, true);
    ModelAlgo_SceneGraphConverter::CreatePolyForBRep (theModel, theFilter, false, aMesher, Base_UTF16String());
    ModelData_RepresentationTouchVisitor              aTouch;
    const std::shared_ptr<Base_WriterParametersImpl>& anImpl = theParameters.Impl();
    ModelData_RepresentationVisitorApplier::Apply (theModel, theFilter, aTouch, anImpl->myRepresentationSelector,
                                                   anImpl->myConcurrency, theStatus);
}

bool ModelG_WriterHelper::ConvertOnDemand (const ModelData_Representation& theRep, const Base_ProgressStatus& theWriter)
{
    if (theRep.IsNull() || theWriter.WasCanceled()) {
        return !theWriter.WasCanceled();
    }
    Base_ProgressStatus         aStatus;
    const Base_CancellationLink aLink (aStatus, theWriter);
    theRep.Impl()->FlushProviders (aStatus);
    return !theWriter.WasCanceled();
}

bool ModelG_WriterHelper::ConvertOnDemand (const NamedPartList& theParts, const Base_ProgressStatus& theWriter)
{
    Base_LoggerOrder aLogOrder (theParts.size());
    Base_ParallelFor (theParts.size(), [&] (size_t i) {
        const Base_LoggerOrder::Slot aLogSlot (aLogOrder, i);
        ConvertOnDemand (theParts[i].first.BRepRepresentation(), theWriter);
    });
    return !theWriter.WasCanceled();
}

bool ModelG_WriterHelper::ConvertOnDemand (const ModelData_Model&                   theModel,
                                           const ModelData_SceneGraphElementFilter& theFilter,
                                           const Base_ProgressStatus&               theWriter)
{
    NamedPartList aParts;
    AccumulateParts (theModel, theFilter, aParts, true);
    // A part with a mesh of its own leaves its B-rep unread: converting it
    // here would cost what the write never asked for.
    const auto aNotMeshedFromBRep = [] (const NamedPart& thePart) {
        const ModelData_PolyRepresentation aPoly = thePart.first.PolyRepresentation (ModelData_RM_Poly);
        return !aPoly.IsNull() && !aPoly.Impl()->IsMeshOfBRep();
    };
    aParts.erase (std::remove_if (aParts.begin(), aParts.end(), aNotMeshedFromBRep), aParts.end());
    return ConvertOnDemand (aParts, theWriter);
}

std::string ModelG_WriterHelper::PartText (const TCollection_ExtendedString& theName)
{
    if (theName.Length() == 0) {
        return "an unnamed part";
    }
    // UTF-8, as the logger writes every other text: the letters of a name
    // in any script reach the console as they are.
    return "\"" + std::string (Base_String (theName).Data()) + "\"";
}

std::string ModelG_WriterHelper::BodyFailure (const std::function<void()>& theConvert)
{
    // A kernel failure, and some exceptions of our own, carry no text: the
    // type then tells at least what went wrong, never an empty quote.
    const auto aTyped = [] (const std::string& theType) { return "its conversion threw " + theType + ", without a message"; };
    try {
        theConvert();
    } catch (const Standard_Failure& anError) {
        const char* aText = anError.GetMessageString();
        return aText && *aText ? std::string (aText) : aTyped (anError.DynamicType()->Name());
    } catch (const std::exception& anError) {
        return *anError.what() ? std::string (anError.what()) : aTyped (boost::core::demangle (typeid (anError).name()));
    } catch (...) {
        return "its conversion threw an exception of an unknown type";
    }
    return std::string();
}

bool ModelG_WriterHelper::PassBodyFailure (const std::string& theFailure, std::string* theOut, Base_RWInfo* theRWInfo,
                                           const Base_GeneratorV2& theGenerator, const TopoDS_Shape& theBody)
{
    if (theOut) {
        *theOut = theFailure;
        if (theRWInfo) {
            theRWInfo->myFailCount.fetch_add (1);
        }
        return true;
    }
    const std::string aText = "Failed to convert body: " + theFailure;
    theGenerator.AddFail (theBody, aText.c_str());
    return false;
}

void ModelG_WriterHelper::ReportLostBody (const std::string& theWriter, size_t theBody, const std::string& thePart,
                                          const std::string& theFailure, const std::vector<Base_LostFaces::Face>& theLost,
                                          const std::vector<int>& theFaceIndices)
{
    // Named as its faces would be.
    if (!theFailure.empty()) {
        VELTO_LOG_ERROR (theWriter << ": body " << theBody << " of " << thePart << " is left out: " << theFailure);
        return;
    }
    for (const Base_LostFaces::Face& aFace : theLost) {
        const int anIndex = theFaceIndices.empty() ? aFace.myIndex : theFaceIndices[static_cast<size_t> (aFace.myIndex - 1)];
        VELTO_LOG_ERROR (theWriter << ": face " << anIndex << " of body " << theBody << " of " << thePart << " is left out"
                                   << (aFace.myReason.empty() ? std::string() : ": " + aFace.myReason));
    }
}

void ModelG_WriterHelper::ReportEdgeEnds (const ModelData_BodyList& theBodies, const std::string& theWriter, const std::string& thePart,
                                          const std::function<bool (const TopoDS_Edge&)>& theIsKept, Base_RWInfo* theRWInfo)
{
    for (size_t i = 0; i < theBodies.Size(); ++i) {
        const TopoDS_Shape&      aShape = theBodies.Element (i);
        TopTools_MapOfShape      aTaken;
        std::vector<TopoDS_Face> aFaces;
        for (TopExp_Explorer anExp (aShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
            if (aTaken.Add (anExp.Current())) {
                aFaces.push_back (TopoDS::Face (anExp.Current()));
            }
        }
        const std::vector<double> aChanges = AlgoTolerance_EdgeEnds::Measure (aFaces, [&theIsKept] (const TopoDS_Face& theFace) {
            return AlgoTolerance_EdgeEnds::AreaChange (theFace, AlgoTolerance_EdgeEnds::OpenEnded (theFace, theIsKept));
        });
        const std::vector<double> anOffs = AlgoTolerance_EdgeEnds::Measure (aFaces, [&theIsKept] (const TopoDS_Face& theFace) {
            return AlgoTolerance_EdgeEnds::OffSurface (theFace, AlgoTolerance_EdgeEnds::OpenEnded (theFace, theIsKept));
        });
        for (size_t k = 0; k < aFaces.size(); ++k) {
            const TopoDS_Face& aFace   = aFaces[k];
            const double       aChange = aChanges[k];
            const size_t       anIndex = k + 1;
            // The surface and the edges are written as they are: a reader
            // bounds the face by edges that do not lie on it.
            if (anOffs[k] > 0.) {
                VELTO_LOG_WARNING (theWriter << ": face " << anIndex << " of body " << (i + 1) << " of " << thePart << ": its edges lie up to "
                                             << std::setprecision (3) << anOffs[k]
                                             << " off its surface, beyond their tolerance; it is written as it is and may read back with another boundary");
                if (theRWInfo) {
                    theRWInfo->myWarningCount.fetch_add (1);
                }
                continue;
            }
            if (std::abs (aChange) <= TheAreaChange) {
                continue;
            }
            ReportAreaChange (theWriter, aFace, anIndex, "body " + std::to_string (i + 1) + " of " + thePart, "its edges end up to",
                              AlgoTolerance_EdgeEnds::Gap (aFace), " off their vertices, where readers end them", aChange, theRWInfo);
        }
    }
}

bool ModelG_WriterHelper::IsAreaOfConversion (const TopoDS_Face& theFace)
{
    try {
        OCC_CATCH_SIGNALS
        opencascade::handle<Geom_Surface> aSurface = BRep_Tool::Surface (theFace);
        if (const opencascade::handle<Geom_RectangularTrimmedSurface> aTrimmed =
                opencascade::handle<Geom_RectangularTrimmedSurface>::DownCast (aSurface)) {
            aSurface = aTrimmed->BasisSurface();
        }
        const opencascade::handle<Geom_SurfaceOfLinearExtrusion> anExtrusion =
            opencascade::handle<Geom_SurfaceOfLinearExtrusion>::DownCast (aSurface);
        // A polynomial B-spline converts keeping its parameters; a conic or
        // a rational curve is parametrised anew, its face measured off
        // again by 1.8e-4.
        const opencascade::handle<Geom_BSplineCurve> aCurve =
            anExtrusion.IsNull() ? nullptr : opencascade::handle<Geom_BSplineCurve>::DownCast (anExtrusion->BasisCurve());
        if (aCurve.IsNull() || aCurve->IsRational()) {
            return false;
        }
        // The conversion spans the curve's first period only: a face whose
        // curves run past it keeps the kernel's measure.
        double aU1 = 0., aU2 = 0., aV1 = 0., aV2 = 0., aFirst = 0., aLast = 0.;
        aSurface->Bounds (aFirst, aLast, aV1, aV2);
        BRepTools::UVBounds (theFace, aU1, aU2, aV1, aV2);
        return aU1 >= aFirst - Precision::PConfusion() && aU2 <= aLast + Precision::PConfusion();
    } catch (const Standard_Failure&) {
        return false;
    }
}

double ModelG_WriterHelper::Area (const TopoDS_Face& theFace)
{
    try {
        OCC_CATCH_SIGNALS
        GProp_GProps aProps;
        if (IsAreaOfConversion (theFace)) {
            BRepBuilderAPI_NurbsConvert aConverter (theFace, true);
            if (aConverter.IsDone() && !aConverter.Shape().IsNull()) {
                BRepGProp::SurfaceProperties (aConverter.Shape(), aProps, 1e-9);
                return aProps.Mass();
            }
        }
        BRepGProp::SurfaceProperties (theFace, aProps, 1e-9);
        return aProps.Mass();
    } catch (const Standard_Failure&) {
        return std::numeric_limits<double>::quiet_NaN();
    }
}

void ModelG_WriterHelper::ReportAreaChange (const std::string& theWriter, const TopoDS_Face& theFace, size_t theIndex, const std::string& theBody,
                                            const std::string& theCause, double theDistance, const std::string& theRest, double theChange,
                                            Base_RWInfo* theRWInfo, bool theIsLoss)
{
    if (std::abs (theChange) <= TheAreaChange) {
        return;
    }
    std::ostringstream aText;
    aText << theWriter << ": face " << theIndex << " of " << theBody << ": " << theCause << " " << std::setprecision (3) << theDistance
          << theRest << "; its area changes by " << theChange * 100. << " %";
    // A change its edges' tolerances account for keeps the face as the
    // model has it; beyond them the face read back is not the face
    // written: lost content.
    if (AlgoTolerance_EdgeEnds::IsWithinTolerance (theFace, theChange)) {
        VELTO_LOG_WARNING (aText.str() << ", within its edges' tolerance");
        if (theRWInfo) {
            theRWInfo->myWarningCount.fetch_add (1);
        }
        return;
    }
    if (!theIsLoss) {
        VELTO_LOG_WARNING (aText.str());
        if (theRWInfo) {
            theRWInfo->myWarningCount.fetch_add (1);
        }
        return;
    }
    VELTO_LOG_ERROR (aText.str());
}

std::string ModelG_WriterHelper::LayerText (const ModelData_Layer& theLayer)
{
    // A character the reader could not decode (U+FFFD) or a control
    // character is shown by its code, not as a glyph of its own.
    const Base_String aName = theLayer.Name().ToUTF8();
    const std::string aText (aName.Data(), aName.Length());
    if (aText.empty()) {
        // A pair of quotes alone reads as a misprint of the message.
        return "(unnamed)";
    }
    std::string       aResult = "\"";
    for (size_t i = 0; i < aText.size(); ++i) {
        const unsigned char aByte = static_cast<unsigned char> (aText[i]);
        if (aText.compare (i, 3, "\xEF\xBF\xBD") == 0) {
            aResult += "\\uFFFD";
            i += 2;
        } else if (aByte < 0x20) {
            const char* const aHex = "0123456789ABCDEF";
            aResult += std::string ("\\u00") + aHex[aByte >> 4] + aHex[aByte & 0xF];
        } else {
            aResult += aText[i];
        }
    }
    return aResult + "\"";
}

namespace {

//! The model's layers as the lost-layer messages name them: the first ten,
//! then how many more; theCount is how many there are.
std::string ModelG_WriterHelper_LayerList (const ModelData_Model& theModel, size_t& theCount)
{
    // The first names tell what was lost; a model of thousands of layers
    // does not make the message as long.
    const size_t aMaxNames = 10;
    std::string  aNames;
    theCount = 0;
    for (ModelData_Model::LayerIterator anIt (theModel); anIt.HasNext(); ++theCount) {
        const ModelData_Layer aLayer = anIt.Next();
        if (theCount < aMaxNames) {
            aNames += (theCount > 0 ? ", " : "") + ModelG_WriterHelper::LayerText (aLayer);
        }
    }
    if (theCount > aMaxNames) {
        aNames += " and " + std::to_string (theCount - aMaxNames) + " more";
    }
    return aNames;
}

} // namespace

void ModelG_WriterHelper::ReportLostLayers (const ModelData_Model& theModel, const char* theWriter)
{
    size_t            aCount = 0;
    const std::string aNames = ModelG_WriterHelper_LayerList (theModel, aCount);
    if (aCount == 0) {
        return;
    }
    VELTO_LOG_WARNING (theWriter << ": the file keeps no layers; " << (aCount == 1 ? "layer " : "layers ") << aNames
                                 << (aCount == 1 ? " is" : " are") << " lost");
}

void ModelG_WriterHelper::ReportLostLayers (const ModelData_Model& theModel, const char* theWriter, const char* theWhy)
{
    size_t            aCount = 0;
    const std::string aNames = ModelG_WriterHelper_LayerList (theModel, aCount);
    if (aCount == 0) {
        return;
    }
    VELTO_LOG_WARNING (theWriter << ": the model's " << (aCount == 1 ? "layer " : "layers ") << aNames
                                 << (aCount == 1 ? " is" : " are") << " not kept; " << theWhy);
}

void ModelG_WriterHelper::ReportLeftOutMeshes (const ModelData_Model& theModel, const char* theWriter, const char* theSwitch,
                                               bool theSavesBRep)
{
    // The user chose the switch, but would not see its cost in a file that
    // otherwise reads well: a part of a mesh alone is a name alone.
    struct Finder : ModelData_Model::VoidElementVisitor
    {
        bool        mySavesBRep = true;
        size_t      myCount     = 0;
        std::string myNames;
        void operator() (const ModelData_Part& thePart) override
        {
            const bool hasBRep = !thePart.BRepRepresentation().IsNull();
            const bool hasPoly = !thePart.PolyRepresentation (ModelData_RM_Poly).IsNull();
            if (hasPoly && (!hasBRep || !mySavesBRep) && ++myCount <= 5) {
                myNames += (myCount > 1 ? ", " : "") + PartText (thePart.Name());
            }
        }
    } aFinder;
    aFinder.mySavesBRep = theSavesBRep;
    ModelData_SceneGraphElementUniqueVisitor anOnce (aFinder);
    theModel.Accept (anOnce);
    if (aFinder.myCount == 0) {
        return;
    }
    VELTO_LOG_WARNING (theWriter << ": " << theSwitch << " leaves out the mesh" << (aFinder.myCount == 1 ? " of " : "es of ")
                                 << aFinder.myCount << (aFinder.myCount == 1 ? " part" : " parts")
                                 << (theSavesBRep ? " without a B-rep (" : " (") << aFinder.myNames
                                 << (aFinder.myCount > 5 ? " and " + std::to_string (aFinder.myCount - 5) + " more" : std::string())
                                 << "): " << (aFinder.myCount == 1 ? "it is" : "they are") << " written without geometry");
}

bool ModelG_WriterHelper::HasPartWithShape (const ModelData_Model& theModel)
{
    struct Finder : ModelData_Model::VoidElementVisitor
    {
        bool myIsFound = false;
        void operator() (const ModelData_Part& thePart) override
        {
            myIsFound = myIsFound || ModelData_Part::RepresentationIterator (thePart).HasNext();
        }
        // Once one is found the rest of the walk is skipped.
        bool VisitEnter (const ModelData_Assembly&) override { return !myIsFound; }
        bool VisitEnter (const ModelData_Instance&) override { return !myIsFound; }
    } aFinder;
    ModelData_SceneGraphElementUniqueVisitor aUnique (aFinder);
    theModel.Accept (aUnique);
    return aFinder.myIsFound;
}

void ModelG_WriterHelper::ReportUnmeshedFaces (const ModelData_Model&                   theModel,
                                               const ModelData_SceneGraphElementFilter& theFilter,
                                               const char*                              theWriter)
{
    NamedPartList aParts;
    AccumulateParts (theModel, theFilter, aParts, true);
    // The faces of each part are looked at on all threads, the errors told
    // after in the parts' order: one after the other, the walk of every face
    // of a large model held up the writing thread.
    std::vector<std::vector<std::pair<size_t, int>>> aMissing (aParts.size());
    Base_ParallelFor (aParts.size(), [&] (size_t p) {
        const ModelData_PolyRepresentation aPoly = aParts[p].first.PolyRepresentation (ModelData_RM_Poly);
        const ModelData_BRepRepresentation aBRep = aParts[p].first.BRepRepresentation();
        // Only a mesh the mesher made of this B-rep says which faces it lacks.
        if (aPoly.IsNull() || aBRep.IsNull() || !aPoly.Impl()->MesherParameters()) {
            return;
        }
        const ModelData_BodyList& aBodies = aBRep.Get();
        for (size_t i = 0; i < aBodies.Size(); ++i) {
            TopTools_IndexedMapOfShape aFaces;
            TopExp::MapShapes (aBodies.Element (i), TopAbs_FACE, aFaces);
            for (int k = 1; k <= aFaces.Extent(); ++k) {
                TopLoc_Location aLocation;
                // A face of no area lacks no triangle.
                if (BRep_Tool::Triangulation (TopoDS::Face (aFaces (k)), aLocation).IsNull()
                    && !ModelAlgo_FaceArea::HoldsNoArea (TopoDS::Face (aFaces (k)))) {
                    aMissing[p].emplace_back (i + 1, k);
                }
            }
        }
    });
    for (size_t p = 0; p < aParts.size(); ++p) {
        if (aMissing[p].empty()) {
            continue;
        }
        const std::string aPartText = PartText (aParts[p].first.Name().ToExtendedString());
        for (const std::pair<size_t, int>& aFace : aMissing[p]) {
            VELTO_LOG_ERROR (theWriter << " writer: face " << aFace.second << " of body " << aFace.first << " of " << aPartText
                                       << " could not be meshed and is missing from the mesh");
        }
    }
}

void ModelG_WriterHelper::ReportUnwrittenSets (const ModelData_Model&                   theModel,
                                               const ModelData_SceneGraphElementFilter& theFilter,
                                               const char*                              theWriter,
                                               bool                                     theWritesLines)
{
    NamedPartList aParts;
    AccumulateParts (theModel, theFilter, aParts, true);
    size_t aNbLines = 0, aNbPoints = 0;
    for (const NamedPart& aPart : aParts) {
        const ModelData_PolyRepresentation aPoly = aPart.first.PolyRepresentation (ModelData_RM_Poly);
        if (aPoly.IsNull()) {
            continue;
        }
        const ModelData_PolyShapeList& aShapes = aPoly.Get();
        for (size_t i = 0; i < aShapes.Size(); ++i) {
            const ModelData_PolyVertexSet& aShape = aShapes.Element (i);
            if (aShape.IsNull()) {
                continue;
            }
            aNbLines += !theWritesLines && aShape.TypeId() == ModelData_PolyLineSet::GetTypeId() ? 1 : 0;
            aNbPoints += aShape.TypeId() == ModelData_PolyPointSet::GetTypeId() ? 1 : 0;
        }
    }
    if (aNbLines == 0 && aNbPoints == 0) {
        return;
    }
    std::string aWhat;
    if (aNbLines > 0) {
        aWhat = std::to_string (aNbLines) + (aNbLines == 1 ? " polyline set" : " polyline sets");
    }
    if (aNbPoints > 0) {
        aWhat += (aWhat.empty() ? "" : " and ") + std::to_string (aNbPoints) + (aNbPoints == 1 ? " point set" : " point sets");
    }
    VELTO_LOG_WARNING (theWriter << " writer: " << aWhat << " of the model " << (aNbLines + aNbPoints == 1 ? "is" : "are")
                                 << " left out: only triangles" << (theWritesLines ? " and polylines" : "") << " are written");
}

void ModelG_WriterHelper::ReportUnwrittenTextures (const std::vector<ModelData_Appearance>&              theAppearances,
                                                   const char*                                           theWriter,
                                                   const char*                                           theWhy,
                                                   const std::function<bool (const ModelData_Texture&)>& theIsWritten)
{
    // Appearances that differ share textures (a colour apart): each is
    // counted once.
    std::unordered_set<ModelData_Texture, ModelData_BaseObjectHash> aLeftOut;
    std::string                                                     aFirst;
    for (const ModelData_Appearance& anAppearance : theAppearances) {
        const ModelData_TextureSet aTextures = anAppearance.IsNull() ? ModelData_TextureSet() : anAppearance.TextureSet();
        if (aTextures.IsNull()) {
            continue;
        }
        for (ModelData_TextureSet::TextureIterator anIt (aTextures); anIt.HasNext();) {
            const ModelData_Texture& aTexture = anIt.Next();
            const bool               isFile   = aTexture.TypeId() == ModelData_FileTexture::GetTypeId();
            const Base_UTF16String   aPath    = isFile ? static_cast<const ModelData_FileTexture&> (aTexture).FilePath() : Base_UTF16String();
            // A file texture that names no file (a reader refused where it
            // lay) holds nothing a writer could keep.
            if ((isFile && aPath.IsEmpty()) || (theIsWritten && theIsWritten (aTexture)) || !aLeftOut.insert (aTexture).second
                || aLeftOut.size() > 1) {
                continue;
            }
            // A file by its name, wherever the model found it.
            aFirst = "an image in the model";
            if (isFile) {
                Base_UTF16String aName;
                Base_Helper::FileName (aPath, aName);
                aFirst = "\"" + std::string (aName.ToUTF8().Data()) + "\"";
            }
        }
    }
    if (aLeftOut.empty()) {
        return;
    }
    VELTO_LOG_WARNING (theWriter << " writer: " << aLeftOut.size() << (aLeftOut.size() == 1 ? " texture of the model is" : " textures of the model are")
                                 << " left out (the first: " << aFirst.c_str() << "): " << theWhy);
}

void ModelG_WriterHelper::ReportUnwrittenTextures (const std::vector<std::string>& thePaths, const char* theWriter, const char* theWhy)
{
    std::unordered_set<std::string> aLeftOut;
    std::string                     aFirst;
    for (const std::string& aPath : thePaths) {
        if (!aLeftOut.insert (aPath).second || aLeftOut.size() > 1) {
            continue;
        }
        const size_t aSlash = aPath.find_last_of ("/\\");
        aFirst = aPath.empty() ? std::string ("an image in the model")
                               : "\"" + (aSlash == std::string::npos ? aPath : aPath.substr (aSlash + 1)) + "\"";
    }
    if (aLeftOut.empty()) {
        return;
    }
    VELTO_LOG_WARNING (theWriter << " writer: " << aLeftOut.size() << (aLeftOut.size() == 1 ? " texture of the model is" : " textures of the model are")
                                 << " left out (the first: " << aFirst.c_str() << "): " << theWhy);
}

ModelG_WriterHelper::NamedPartList ModelG_WriterHelper::PrepareMeshedParts (const ModelData_Model&                   theModel,
                                                                         const Base_WriterParameters&             theParameters,
                                                                         const ModelData_SceneGraphElementFilter& theFilter,
                                                                         const Base_ProgressStatus&               theStatus)
{
    MeshAndLoad (theModel, theParameters, theFilter, theStatus);
    NamedPartList aParts;
    AccumulateParts (theModel, theFilter, aParts, true);
    return aParts;
}

void ModelG_WriterHelper::AccumulateParts (const ModelData_SceneGraphElement& theElement,
                                           const ModelData_SceneGraphElementFilter&,
                                           NamedPartList& theParts,
                                           bool theUnique)
{
    ModelG_PartAppender<NamedPartList> anAppender (theParts);
    ModelG_WriterHelper_Walk (theElement, anAppender, theUnique);
}

void ModelG_WriterHelper::AccumulateParts (const ModelData_Model& theModel,
                                           const ModelData_SceneGraphElementFilter&,
                                           NamedPartList& theParts,
                                           bool theUnique)
{
    ModelG_PartAppender<NamedPartList> anAppender (theParts);
    ModelG_WriterHelper_Walk (theModel, anAppender, theUnique);
}

void ModelG_WriterHelper::AccumulateParts (const ModelData_SceneGraphElement& theElement,
                                           const ElementPath& thePrefix,
                                           const ModelData_SceneGraphElementFilter&,
                                           PathPartList& theParts,
                                           bool theUnique)
{
    ModelG_PartAppender<PathPartList> anAppender (theParts, thePrefix);
    ModelG_WriterHelper_Walk (theElement, anAppender, theUnique);
}

void ModelG_WriterHelper::AccumulateParts (const ModelData_SceneGraphElement& theElement,
                                           const ModelData_SceneGraphElementFilter& theFilter,
                                           PathPartList& theParts,
                                           bool theUnique)
{
    AccumulateParts (theElement, ElementPath(), theFilter, theParts, theUnique);
}

void ModelG_WriterHelper::AccumulateParts (const ModelData_Model& theModel,
                                           const ModelData_SceneGraphElementFilter&,
                                           PathPartList& theParts,
                                           bool theUnique)
{
    const ElementPath                 aPrefix;
    ModelG_PartAppender<PathPartList> anAppender (theParts, aPrefix);
    ModelG_WriterHelper_Walk (theModel, anAppender, theUnique);
}

void ModelG_WriterHelper::AccumulateParts (const ModelData_SceneGraphElement& theElement,
                                           const ModelData_SceneGraphElementFilter&,
                                           PlacedPartList& theParts)
{
    ModelG_PartAppender<PlacedPartList> anAppender (theParts);
    ModelG_WriterHelper_Walk (theElement, anAppender, false);
}

void ModelG_WriterHelper::AccumulateParts (const ModelData_Model& theModel,
                                           const ModelData_SceneGraphElementFilter&,
                                           PlacedPartList& theParts)
{
    ModelG_PartAppender<PlacedPartList> anAppender (theParts);
    ModelG_WriterHelper_Walk (theModel, anAppender, false);
}

void ModelG_WriterHelper::ReportSinglePrecision (const ModelData_Model& theModel, const char* theWriter)
{
    // The finest tolerance is that of the smallest body (the smallest part
    // where a part has no B-rep), each part counted once in its own frame;
    // the farthest point is the placed model's. The parts are boxed on all
    // threads: the smallest size is the same in any order.
    struct Parts : public ModelData_Model::VoidElementVisitor
    {
        void operator() (const ModelData_Part& thePart) override { myParts.push_back (thePart); }
        std::vector<ModelData_Part> myParts;
    } aParts;
    // theLeast, or the size of theBox where it is positive and smaller (or
    // theLeast is none yet).
    const auto aLesser = [] (double theLeast, const ModelData_Box& theBox) {
        const double aSize = theBox.IsInfinite() ? 0.
                                                 : std::sqrt (theBox.XRange() * theBox.XRange() + theBox.YRange() * theBox.YRange()
                                                              + theBox.ZRange() * theBox.ZRange());
        return aSize > 0. && (theLeast <= 0. || aSize < theLeast) ? aSize : theLeast;
    };
    // Boxing the placed model costs as much again as boxing the parts (each
    // placement boxes its part's shapes anew), and it matters only near the
    // bound. What a part can reach is bounded from the boxes of its own
    // frame: the box of a placed shape encloses the placed geometry, which
    // lies in the placed own-frame boxes, widened by the kernel's gap,
    // which is the same in both frames and at most half a body box's least
    // extent. The placed boxes are computed only where that bound, taken
    // twice, is not clear of the warning.
    struct Reach
    {
        double mySmallest = 0.; //!< the smallest positive size, 0 without one
        double myFarthest = 0.; //!< the largest coordinate of its own frame's boxes and points
        double myGap      = 0.; //!< the widest gap the kernel may add to a placed box
    };
    const auto aFarthestOf = [] (double theFarthest, const ModelData_Box& theBox) {
        for (int anAxis = 0; anAxis < 3; ++anAxis) {
            theFarthest = std::max ({ theFarthest, std::abs (theBox.MinCorner().Coord (anAxis)), std::abs (theBox.MaxCorner().Coord (anAxis)) });
        }
        return theFarthest;
    };
    const double anUnbounded = std::numeric_limits<double>::infinity();
    // Adds theBox of a body to theReach; a box of nothing adds nothing, one
    // open or past the kernel's infinity leaves the reach unbounded.
    const auto anAddBody = [&] (Reach& theReach, const ModelData_Box& theBox) {
        // A box of nothing keeps the unset corners of a new one.
        const ModelData_Box aNothing;
        bool isNothing = true;
        for (int anAxis = 0; anAxis < 3; ++anAxis) {
            isNothing = isNothing && theBox.MinCorner().Coord (anAxis) == aNothing.MinCorner().Coord (anAxis)
                     && theBox.MaxCorner().Coord (anAxis) == aNothing.MaxCorner().Coord (anAxis);
        }
        if (isNothing) {
            return;
        }
        if (theBox.IsInfinite()) {
            theReach.myFarthest = anUnbounded;
            return;
        }
        theReach.myFarthest = aFarthestOf (theReach.myFarthest, theBox);
        theReach.myGap      = std::max (theReach.myGap, 0.5 * std::min ({ theBox.XRange(), theBox.YRange(), theBox.ZRange() }));
    };
    // What the placed box of a part takes besides its first B-rep: the
    // points of its meshes and its other B-reps, those already made.
    class OtherReps : public ModelData_Part::RepresentationVisitor
    {
    public:
        OtherReps (Reach& theReach, const ModelData_BRepRepresentation& theFirst, const std::function<void (Reach&, const ModelData_Box&)>& theAddBody)
            : myReach (theReach), myFirst (theFirst), myAddBody (theAddBody) {}

        void operator() (const ModelData_BRepRepresentation& theRep) override
        {
            if (theRep == myFirst || static_cast<const ModelData_Representation&> (theRep).Impl()->HasProviders()) {
                return;
            }
            const ModelData_BodyList& aBodies = theRep.Get();
            for (size_t i = 0; i < aBodies.Size(); ++i) {
                ModelData_Box aBox;
                ModelAlgo_BoundingBox::Compute (aBodies.Element (i), ModelData_Transformation(), aBox);
                myAddBody (myReach, aBox);
            }
        }
        void operator() (const ModelData_PolyRepresentation& theRep) override
        {
            if (static_cast<const ModelData_Representation&> (theRep).Impl()->HasProviders()) {
                return;
            }
            const ModelData_PolyShapeList& aShapes = theRep.Get();
            for (size_t i = 0; i < aShapes.Size(); ++i) {
                const ModelData_PolyVertexSet& aSet = aShapes.Element (i);
                for (int v = 0; v < aSet.NumberOfVertices(); ++v) {
                    const gp_Pnt aPoint = aSet.Coordinate (v);
                    myReach.myFarthest = std::max ({ myReach.myFarthest, std::abs (aPoint.X()), std::abs (aPoint.Y()), std::abs (aPoint.Z()) });
                }
            }
        }

    private:
        Reach&                                                  myReach;
        const ModelData_BRepRepresentation&                     myFirst;
        const std::function<void (Reach&, const ModelData_Box&)> myAddBody;
    };
    const auto aReachOf = [&] (const ModelData_Part& thePart) {
        Reach aReach;
        const ModelData_BRepRepresentation aBRep = thePart.BRepRepresentation();
        if (aBRep.IsNull()) {
            ModelData_Box aBox;
            ModelAlgo_BoundingBox::Compute (thePart, aBox, false);
            aReach.mySmallest = aLesser (0., aBox);
            anAddBody (aReach, aBox);
            return aReach;
        }
        const ModelData_BodyList& aBodies = aBRep.Get();
        for (size_t i = 0; i < aBodies.Size(); ++i) {
            ModelData_Box aBox;
            ModelAlgo_BoundingBox::Compute (aBodies.Element (i), ModelData_Transformation(), aBox);
            aReach.mySmallest = aLesser (aReach.mySmallest, aBox);
            anAddBody (aReach, aBox);
        }
        OtherReps anOthers (aReach, aBRep, anAddBody);
        thePart.Accept (anOthers);
        return aReach;
    };
    double aSmallest = 0.;
    std::vector<Reach> aReaches;
    try {
        ModelData_SceneGraphElementUniqueVisitor anOnce (aParts);
        theModel.Accept (anOnce);
        aReaches.resize (aParts.myParts.size());
        Base_ParallelFor (aReaches.size(), [&] (size_t i) { aReaches[i] = aReachOf (aParts.myParts[i]); });
        for (const Reach& aReach : aReaches) {
            aSmallest = aReach.mySmallest > 0. && (aSmallest <= 0. || aReach.mySmallest < aSmallest) ? aReach.mySmallest : aSmallest;
        }
    } catch (const Standard_Failure&) {
        // A shape the kernel cannot box (a damaged face) tells nothing of
        // the model's reach; the writer goes on.
        return;
    }
    if (aSmallest <= 0.) {
        return;
    }
    const double aTolerance = ModelAlgo_BRepMesherParametersImpl().myChordalDeflection * aSmallest;
    {
        std::unordered_map<ModelData_Part, size_t, ModelData_BaseObjectHash> anIndexOf;
        for (size_t i = 0; i < aParts.myParts.size(); ++i) {
            anIndexOf.emplace (aParts.myParts[i], i);
        }
        PlacedPartList aPlaced;
        AccumulateParts (theModel, ModelData_SceneGraphElementAnyFilter(), aPlaced);
        double aBound = 0.;
        for (const PlacedPart& aPart : aPlaced) {
            const auto anIndex = anIndexOf.find (aPart.first.first);
            if (anIndex == anIndexOf.end()) {
                aBound = anUnbounded;
                break;
            }
            const Reach&   aReach = aReaches[anIndex->second];
            const gp_Trsf& aTrsf  = aPart.second.first;
            // The largest coordinate of a placed point of the largest own
            // coordinate aReach.myFarthest: the rows' sums of the linear
            // part, and the translation.
            double aRow = 0., aShift = 0.;
            for (int r = 1; r <= 3; ++r) {
                aRow   = std::max (aRow, std::abs (aTrsf.Value (r, 1)) + std::abs (aTrsf.Value (r, 2)) + std::abs (aTrsf.Value (r, 3)));
                aShift = std::max (aShift, std::abs (aTrsf.Value (r, 4)));
            }
            aBound = std::max (aBound, aRow * aReach.myFarthest + aShift + aReach.myGap);
        }
        if (2. * aBound * std::ldexp (1., -23) <= aTolerance) {
            return;
        }
    }
    ModelData_Box aBox;
    try {
        ModelAlgo_BoundingBox::Compute (theModel, aBox, false);
    } catch (const Standard_Failure&) {
        return;
    }
    if (aBox.IsInfinite()) {
        return;
    }
    double aFarthest = 0.;
    for (int anAxis = 0; anAxis < 3; ++anAxis) {
        aFarthest = std::max ({ aFarthest, std::abs (aBox.MinCorner().Coord (anAxis)), std::abs (aBox.MaxCorner().Coord (anAxis)) });
    }
    // A 32-bit number keeps 24 bits: its steps at a coordinate are at most
    // that coordinate times 2^-23.
    const double aStep = aFarthest * std::ldexp (1., -23);
    if (!(aStep > aTolerance)) {
        return;
    }
    VELTO_LOG_WARNING (theWriter << " writer: the model reaches " << aFarthest << " mm from the origin, where the 32-bit numbers of "
                                 << theWriter << " are up to " << aStep << " mm apart, coarser than the mesh's tolerance of "
                                 << aTolerance << " mm: the shapes are written distorted");
}

namespace {

//! Whether theEdge, not degenerated, starts and ends at one vertex, and
//! thePoint (theParameter) of its curve over [theFirst, theLast] stays
//! within that vertex's tolerance while the curve's ends lie apart (its
//! curve is open: a closed edge round a loop is no point).
template <typename PointOf>
bool ModelG_WriterHelper_IsPointEdge (const TopoDS_Edge& theEdge, const double theFirst, const double theLast, const PointOf& thePoint)
{
    if (BRep_Tool::Degenerated (theEdge) || Precision::IsInfinite (theFirst) || Precision::IsInfinite (theLast)) {
        return false;
    }
    TopoDS_Vertex aFirstVertex, aLastVertex;
    TopExp::Vertices (theEdge, aFirstVertex, aLastVertex);
    if (aFirstVertex.IsNull() || !aFirstVertex.IsSame (aLastVertex)) {
        return false;
    }
    const gp_Pnt aPoint     = BRep_Tool::Pnt (aFirstVertex);
    const double aTolerance = BRep_Tool::Tolerance (aFirstVertex);
    const int    aNbPoints  = 16;
    for (int i = 0; i <= aNbPoints; ++i) {
        if (thePoint (theFirst + (theLast - theFirst) * i / aNbPoints).Distance (aPoint) > aTolerance) {
            return false;
        }
    }
    return true;
}

} // namespace

bool ModelG_WriterHelper::BoundsNothing (const TopoDS_Shape& theEdge)
{
    return theEdge.ShapeType() == TopAbs_EDGE
        && (theEdge.Orientation() == TopAbs_INTERNAL || theEdge.Orientation() == TopAbs_EXTERNAL);
}

int ModelG_WriterHelper::NbEdgesBoundingNothing (const TopoDS_Shape& theWire)
{
    int aNb = 0;
    for (TopoDS_Iterator anIt (theWire); anIt.More(); anIt.Next()) {
        aNb += BoundsNothing (anIt.Value()) ? 1 : 0;
    }
    return aNb;
}

bool ModelG_WriterHelper::IsWireBoundingNothing (const TopoDS_Shape& theWire)
{
    int aNb = 0;
    for (TopoDS_Iterator anIt (theWire); anIt.More(); anIt.Next(), ++aNb) {
        if (!BoundsNothing (anIt.Value())) {
            return false;
        }
    }
    return aNb > 0;
}

TopoDS_Face ModelG_WriterHelper::WithoutEdgesBoundingNothing (const TopoDS_Face& theFace)
{
    // Judged on the face taken forward: a face used inside a solid is a face
    // all the same, its edges bound it.
    const TopoDS_Face aForward = TopoDS::Face (theFace.Oriented (TopAbs_FORWARD));
    bool              hasAny   = false;
    for (TopoDS_Iterator aWires (aForward); aWires.More() && !hasAny; aWires.Next()) {
        hasAny = NbEdgesBoundingNothing (aWires.Value()) > 0;
    }
    if (!hasAny) {
        return theFace;
    }
    BRep_Builder aBuilder;
    TopoDS_Face  aFace = TopoDS::Face (aForward.EmptyCopied());
    for (TopoDS_Iterator aWires (aForward, false, false); aWires.More(); aWires.Next()) {
        const TopoDS_Shape& aWire = aWires.Value();
        if (aWire.ShapeType() != TopAbs_WIRE) {
            aBuilder.Add (aFace, aWire);
            continue;
        }
        TopoDS_Wire aKept;
        aBuilder.MakeWire (aKept);
        bool isEmpty = true;
        for (TopoDS_Iterator anEdges (aWire, false, false); anEdges.More(); anEdges.Next()) {
            if (!BoundsNothing (anEdges.Value().Composed (aWire.Orientation()))) {
                aBuilder.Add (aKept, anEdges.Value());
                isEmpty = false;
            }
        }
        if (!isEmpty) {
            aKept.Closed (aWire.Closed());
            aKept.Orientation (aWire.Orientation());
            aBuilder.Add (aFace, aKept);
        }
    }
    aFace.Orientation (theFace.Orientation());
    return aFace;
}

bool ModelG_WriterHelper::IsPointEdge (const TopoDS_Edge& theEdge)
{
    double                                aFirst = 0., aLast = 0.;
    const opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve (theEdge, aFirst, aLast);
    if (aCurve.IsNull() || aCurve->Value (aFirst).Distance (aCurve->Value (aLast)) <= Precision::Confusion()) {
        return false;
    }
    return ModelG_WriterHelper_IsPointEdge (theEdge, aFirst, aLast, [&aCurve] (const double t) { return aCurve->Value (t); });
}

bool ModelG_WriterHelper::IsPointEdge (const TopoDS_Edge& theEdge, const TopoDS_Face& theFace)
{
    double                                  aFirst = 0., aLast = 0.;
    const opencascade::handle<Geom2d_Curve> aPCurve  = BRep_Tool::CurveOnSurface (theEdge, theFace, aFirst, aLast);
    const opencascade::handle<Geom_Surface> aSurface = BRep_Tool::Surface (theFace);
    if (aPCurve.IsNull() || aSurface.IsNull() || BRep_Tool::IsClosed (theEdge, theFace)
        || aPCurve->Value (aFirst).Distance (aPCurve->Value (aLast)) <= Precision::PConfusion()) {
        return false;
    }
    // The surface as the face places it, as the vertex is.
    return ModelG_WriterHelper_IsPointEdge (theEdge, aFirst, aLast, [&] (const double t) {
        const gp_Pnt2d anUV = aPCurve->Value (t);
        return aSurface->Value (anUV.X(), anUV.Y());
    });
}

namespace {

//! The parameters of theCurve's inner knots where it is only C0.
void ModelG_WriterHelper_C0Knots (const opencascade::handle<Geom_Curve>& theCurve, std::vector<double>& theJoins)
{
    const opencascade::handle<Geom_BSplineCurve> aSpline = opencascade::handle<Geom_BSplineCurve>::DownCast (theCurve);
    if (aSpline.IsNull()) {
        return;
    }
    for (int i = aSpline->FirstUKnotIndex() + 1; i < aSpline->LastUKnotIndex(); ++i) {
        if (aSpline->Multiplicity (i) >= aSpline->Degree()) {
            theJoins.push_back (aSpline->Knot (i));
        }
    }
}

//! The joins of theSurface's parametrisation, along u and along v: the
//! parameters of its knot lines where it is only C0.
void ModelG_WriterHelper_Joins (const opencascade::handle<Geom_Surface>& theSurface, std::vector<double>& theUJoins,
                                std::vector<double>& theVJoins)
{
    opencascade::handle<Geom_Surface> aSurface = theSurface;
    while (aSurface->IsKind (STANDARD_TYPE (Geom_RectangularTrimmedSurface))) {
        aSurface = opencascade::handle<Geom_RectangularTrimmedSurface>::DownCast (aSurface)->BasisSurface();
    }
    if (const opencascade::handle<Geom_SurfaceOfRevolution> aRevolution = opencascade::handle<Geom_SurfaceOfRevolution>::DownCast (aSurface)) {
        ModelG_WriterHelper_C0Knots (aRevolution->BasisCurve(), theVJoins);
    } else if (const opencascade::handle<Geom_SurfaceOfLinearExtrusion> anExtrusion =
                   opencascade::handle<Geom_SurfaceOfLinearExtrusion>::DownCast (aSurface)) {
        ModelG_WriterHelper_C0Knots (anExtrusion->BasisCurve(), theUJoins);
    } else if (const opencascade::handle<Geom_BSplineSurface> aSpline = opencascade::handle<Geom_BSplineSurface>::DownCast (aSurface)) {
        for (int i = aSpline->FirstUKnotIndex() + 1; i < aSpline->LastUKnotIndex(); ++i) {
            if (aSpline->UMultiplicity (i) >= aSpline->UDegree()) {
                theUJoins.push_back (aSpline->UKnot (i));
            }
        }
        for (int i = aSpline->FirstVKnotIndex() + 1; i < aSpline->LastVKnotIndex(); ++i) {
            if (aSpline->VMultiplicity (i) >= aSpline->VDegree()) {
                theVJoins.push_back (aSpline->VKnot (i));
            }
        }
    }
}

//! The parameters in (theFirst, theLast) where coordinate theCoord (0: u,
//! 1: v) of theCurve crosses theJoin, found by sampling each of its spans
//! and halving.
void ModelG_WriterHelper_Crossings (const Geom2d_Curve& theCurve, double theFirst, double theLast, int theCoord,
                                    double theJoin, std::vector<double>& theCrossings)
{
    const auto aSide = [&] (const double t) {
        const gp_Pnt2d aPoint = theCurve.Value (t);
        return (theCoord == 0 ? aPoint.X() : aPoint.Y()) - theJoin;
    };
    // Each span of a B-spline is sampled: a polynomial of its degree turns
    // at most that many times within it. Other curves are sampled as one
    // span of degree 3.
    const Geom2d_BSplineCurve* aSpline = dynamic_cast<const Geom2d_BSplineCurve*> (&theCurve);
    std::vector<double> aSamples { theFirst };
    const int           aNbSteps = 4 * (aSpline ? aSpline->Degree() : 3) + 4;
    for (int k = 1; aSpline && k <= aSpline->NbKnots(); ++k) {
        const double aKnot = aSpline->Knot (k);
        if (aKnot > aSamples.back() && aKnot < theLast) {
            const double aStart = aSamples.back();
            for (int s = 1; s <= aNbSteps; ++s) {
                aSamples.push_back (aStart + (aKnot - aStart) * s / aNbSteps);
            }
        }
    }
    const double aStart = aSamples.back();
    for (int s = 1; s <= aNbSteps; ++s) {
        aSamples.push_back (aStart + (theLast - aStart) * s / aNbSteps);
    }
    const double aTolerance = Precision::PConfusion();
    for (size_t i = 1; i < aSamples.size(); ++i) {
        double       aLow = aSamples[i - 1], aHigh = aSamples[i];
        const double aLowSide = aSide (aLow), aHighSide = aSide (aHigh);
        // A curve ending on the join, or running along it, crosses nothing.
        if (std::abs (aLowSide) <= aTolerance || std::abs (aHighSide) <= aTolerance || (aLowSide < 0.) == (aHighSide < 0.)) {
            continue;
        }
        for (int n = 0; n < 200 && aHigh - aLow > Precision::PConfusion() * 1e-3; ++n) {
            const double aMiddle = 0.5 * (aLow + aHigh);
            if ((aSide (aMiddle) < 0.) == (aLowSide < 0.)) {
                aLow = aMiddle;
            } else {
                aHigh = aMiddle;
            }
        }
        theCrossings.push_back (0.5 * (aLow + aHigh));
    }
}

} // namespace

opencascade::handle<Geom2d_Curve> ModelG_WriterHelper::PCurveAcrossJoins (const opencascade::handle<Geom2d_Curve>& theCurve, double theFirst,
                                                                          double theLast, const TopoDS_Face& theFace)
{
    const opencascade::handle<Geom_Surface> aSurface = BRep_Tool::Surface (theFace);
    if (theCurve.IsNull() || aSurface.IsNull() || !(theFirst < theLast)) {
        return theCurve;
    }
    std::vector<double> aJoins[2];
    ModelG_WriterHelper_Joins (aSurface, aJoins[0], aJoins[1]);
    if (aJoins[0].empty() && aJoins[1].empty()) {
        return theCurve;
    }
    opencascade::handle<Geom2d_Curve> aBasis = theCurve;
    while (aBasis->IsKind (STANDARD_TYPE (Geom2d_TrimmedCurve))) {
        aBasis = opencascade::handle<Geom2d_TrimmedCurve>::DownCast (aBasis)->BasisCurve();
    }
    opencascade::handle<Geom2d_BSplineCurve> aSpline;
    if (aBasis->IsKind (STANDARD_TYPE (Geom2d_Line))) {
        // A line's B-spline over the range runs at the line's own speed.
        aSpline = Geom2dConvert::CurveToBSplineCurve (new Geom2d_TrimmedCurve (aBasis, theFirst, theLast));
    } else if (aBasis->IsKind (STANDARD_TYPE (Geom2d_BSplineCurve)) && !aBasis->IsPeriodic()) {
        aSpline = opencascade::handle<Geom2d_BSplineCurve>::DownCast (aBasis->Copy());
    } else {
        return theCurve;
    }
    std::vector<double> aCrossings;
    for (int aCoord = 0; aCoord < 2; ++aCoord) {
        for (const double aJoin : aJoins[aCoord]) {
            ModelG_WriterHelper_Crossings (*aSpline, theFirst, theLast, aCoord, aJoin, aCrossings);
        }
    }
    if (aCrossings.empty()) {
        return theCurve;
    }
    if (aSpline->Degree() == 1) {
        aSpline->IncreaseDegree (2);
    }
    for (const double aCrossing : aCrossings) {
        aSpline->InsertKnot (aCrossing, 1, Precision::PConfusion());
    }
    return aSpline;
}

namespace {

//! theAngle brought by whole turns into [theFirst, theLast], or, where no
//! turn brings it there (a range short of a turn), nearest to it: an angle
//! a hair outside a range short of a turn stays at that end.
double ModelG_WriterHelper_IntoRange (double theAngle, double theFirst, double theLast)
{
    const double aSlack = 1e-9;
    if (!(theAngle < theFirst - aSlack || theAngle > theLast + aSlack)) {
        return theAngle;
    }
    const double anAbove = theAngle + 2. * M_PI * std::floor ((theFirst - aSlack - theAngle) / (2. * M_PI) + 1.);
    if (anAbove <= theLast + aSlack) {
        return anAbove;
    }
    const double aBelow = anAbove - 2. * M_PI;
    return anAbove - theLast < theFirst - aBelow ? anAbove : aBelow;
}

//! The angle of each u of a surface converted to a B-spline whose u runs as
//! a rational function of the angle, and its inverse: the angle about a
//! surface of revolution's axis, or the angle of the ellipse (or circle) a
//! surface of linear extrusion sweeps, its eccentric angle, which is that
//! surface's own u. Found on the converted surface's iso-line at one v (for
//! a revolution the v farthest from the axis), each point taken along the
//! axis or the extrusion's direction into the plane of the angle, the
//! angle's turns counted from a table.
class ModelG_WriterHelper_AngleMap
{
public:
    ModelG_WriterHelper_AngleMap (const opencascade::handle<Geom_Surface>& theSource, const opencascade::handle<Geom_Surface>& theConverted)
        : myConverted (theConverted)
    {
        double aV1 = 0., aV2 = 0.;
        theConverted->Bounds (myT1, myT2, aV1, aV2);
        if (!(myT2 > myT1) || Precision::IsInfinite (myT1) || Precision::IsInfinite (myT2)) {
            return;
        }
        if (const opencascade::handle<Geom_SurfaceOfRevolution> aRevolution = opencascade::handle<Geom_SurfaceOfRevolution>::DownCast (theSource)) {
            const gp_Ax1 anAxis = aRevolution->Axis();
            myOrigin            = anAxis.Location();
            myNormal = myDirection = gp_Vec (anAxis.Direction());
            double aRadius         = 0.;
            for (int i = 0; i <= 16; ++i) {
                const double v = aV1 + (aV2 - aV1) * i / 16.;
                const double r = InPlane (aRevolution->BasisCurve()->Value (v)).Magnitude();
                if (r > aRadius) {
                    aRadius = r;
                    myV     = v;
                }
            }
            if (!(aRadius > Precision::Confusion())) {
                return;
            }
            myX = InPlane (aRevolution->BasisCurve()->Value (myV)) / aRadius;
            myY = myNormal.Crossed (myX);
        } else if (const opencascade::handle<Geom_SurfaceOfLinearExtrusion> anExtrusion =
                       opencascade::handle<Geom_SurfaceOfLinearExtrusion>::DownCast (theSource)) {
            opencascade::handle<Geom_Curve> aBasis = anExtrusion->BasisCurve();
            while (aBasis->IsKind (STANDARD_TYPE (Geom_TrimmedCurve))) {
                aBasis = opencascade::handle<Geom_TrimmedCurve>::DownCast (aBasis)->BasisCurve();
            }
            const opencascade::handle<Geom_Conic> aConic = opencascade::handle<Geom_Conic>::DownCast (aBasis);
            double                                a = 0., b = 0.;
            if (const opencascade::handle<Geom_Circle> aCircle = opencascade::handle<Geom_Circle>::DownCast (aBasis)) {
                a = b = aCircle->Radius();
            } else if (const opencascade::handle<Geom_Ellipse> anEllipse = opencascade::handle<Geom_Ellipse>::DownCast (aBasis)) {
                a = anEllipse->MajorRadius();
                b = anEllipse->MinorRadius();
            }
            myDirection = gp_Vec (anExtrusion->Direction());
            if (aConic.IsNull() || !(b > Precision::Confusion()) || !(std::abs (myDirection.Dot (gp_Vec (aConic->Axis().Direction()))) > 1e-3)) {
                return;
            }
            const gp_Ax2 aPosition = aConic->Position();
            myOrigin               = aPosition.Location();
            myNormal               = gp_Vec (aPosition.Direction());
            myX                    = gp_Vec (aPosition.XDirection()) / a;
            myY                    = gp_Vec (aPosition.YDirection()) / b;
            myV                    = Precision::IsInfinite (aV1) || Precision::IsInfinite (aV2) ? 0. : 0.5 * (aV1 + aV2);
        } else if (theSource->IsKind (STANDARD_TYPE (Geom_SphericalSurface)) || theSource->IsKind (STANDARD_TYPE (Geom_ToroidalSurface))
                   || theSource->IsKind (STANDARD_TYPE (Geom_ConicalSurface))) {
            // The converted sphere's or torus' v runs as a rational function
            // of the angle round its meridian circle too: it is mapped as u
            // is, by a table of its own. A cone's v is the source's; its u is
            // mapped at the v farthest from the apex, where the kernel's
            // projection of a seam through the apex takes any angle.
            const bool isCone = theSource->IsKind (STANDARD_TYPE (Geom_ConicalSurface));
            const opencascade::handle<Geom_ElementarySurface> aSurface = opencascade::handle<Geom_ElementarySurface>::DownCast (theSource);
            const gp_Ax3                                      aPosition = aSurface->Position();
            if (const opencascade::handle<Geom_ToroidalSurface> aTorus = opencascade::handle<Geom_ToroidalSurface>::DownCast (theSource)) {
                myMajor = aTorus->MajorRadius();
            }
            myOrigin               = aPosition.Location();
            myNormal = myDirection = gp_Vec (aPosition.Direction());
            myX                    = gp_Vec (aPosition.XDirection());
            myY                    = gp_Vec (aPosition.YDirection());
            if (!(aV2 > aV1) || Precision::IsInfinite (aV1) || Precision::IsInfinite (aV2)) {
                return;
            }
            // u's iso-line farthest from the axis.
            double aRadius = -1.;
            for (int i = 0; i <= 64; ++i) {
                const double v = aV1 + (aV2 - aV1) * i / 64.;
                const double r = InPlane (theConverted->Value (myT1, v)).Magnitude();
                if (r > aRadius) {
                    aRadius = r;
                    myV     = v;
                }
                if (isCone) {
                    continue;
                }
                // The first angle within half a turn of the converted
                // surface's first v, as for u.
                myVTable.emplace_back (v, VAngleNear (v, i == 0 ? v : myVTable.back().second));
                if (i > 0 && !(myVTable[i].second > myVTable[i - 1].second)) {
                    return;
                }
            }
            if (!(aRadius > Precision::Confusion())) {
                return;
            }
        } else {
            return;
        }
        const int aNbSamples = 64;
        for (int i = 0; i <= aNbSamples; ++i) {
            const double t = myT1 + (myT2 - myT1) * i / aNbSamples;
            // The first angle within half a turn of the converted surface's
            // first u, which the conversion keeps from the source: on a
            // face from pi to 3 pi both curves of its seam, at the table's
            // two ends, would map to one end.
            myTable.emplace_back (t, Near (t, i == 0 ? t : myTable.back().second));
        }
        myIsDone = myTable.back().second > myTable.front().second;
        for (size_t i = 1; myIsDone && i < myTable.size(); ++i) {
            myIsDone = myTable[i].second > myTable[i - 1].second;
        }
    }

    bool IsDone() const { return myIsDone; }

    //! The angle at t, unwound as the table counts it.
    double Angle (double t) const
    {
        const auto anIt = std::lower_bound (myTable.begin(), myTable.end(), t,
                                            [] (const std::pair<double, double>& thePair, double theT) { return thePair.first < theT; });
        const size_t i = anIt == myTable.end() ? myTable.size() - 1 : static_cast<size_t> (anIt - myTable.begin());
        return Near (t, myTable[i].second);
    }

    //! d(angle)/dt at t.
    double Speed (double t) const
    {
        t = InRange (t);
        gp_Pnt aPoint;
        gp_Vec aDU, aDV;
        myConverted->D1 (t, myV, aPoint, aDU, aDV);
        const gp_Vec r = InPlane (aPoint), d = Along (aDU);
        const double x = r.Dot (myX), y = r.Dot (myY);
        return (x * d.Dot (myY) - y * d.Dot (myX)) / (x * x + y * y);
    }

    //! The u of the converted surface at theAngle (brought by whole turns
    //! into the converted surface's range where it lies outside, but for
    //! theIsTurned: an angle of a curve brought next to a range of a whole
    //! turn as a whole, see Turns), by halving between the table's entries.
    double Parameter (double theAngle, bool theIsTurned = false) const
    {
        const double aFirst = myTable.front().second, aLast = myTable.back().second;
        // Kept where it lies within the range: the two sides of a whole
        // turn's seam map to the two ends of the converted range.
        const double aSlack = 1e-9;
        // A curve brought as a whole into a range of a whole turn runs on
        // past its ends, a period on (the face's seam inside the converted
        // surface's: a torus converted whole and cut).
        if (theIsTurned && IsWholeTurn() && theAngle > aLast + aSlack) {
            return Parameter (theAngle - 2. * M_PI, true) + (myT2 - myT1);
        }
        if (theIsTurned && IsWholeTurn() && theAngle < aFirst - aSlack) {
            return Parameter (theAngle + 2. * M_PI, true) - (myT2 - myT1);
        }
        if (theAngle < aFirst - aSlack || theAngle > aLast + aSlack) {
            theAngle += 2. * M_PI * std::floor ((aFirst - aSlack - theAngle) / (2. * M_PI) + 1.);
        }
        if (theAngle <= aFirst) {
            return myT1 + (theAngle - aFirst) / Speed (myT1);
        }
        if (theAngle >= aLast) {
            return myT2 + (theAngle - aLast) / Speed (myT2);
        }
        const auto anIt = std::lower_bound (myTable.begin(), myTable.end(), theAngle,
                                            [] (const std::pair<double, double>& thePair, double theA) { return thePair.second < theA; });
        double aLow = (anIt - 1)->first, aHigh = anIt->first;
        for (int n = 0; n < 100 && aHigh - aLow > 1e-15 * (myT2 - myT1); ++n) {
            const double t = 0.5 * (aLow + aHigh);
            (Angle (t) < theAngle ? aLow : aHigh) = t;
        }
        return 0.5 * (aLow + aHigh);
    }

    //! The v of the converted surface at theAngle round its meridian
    //! circle (brought by whole turns into its range, as for u), for a
    //! sphere or a torus; else theAngle, the source's v being the converted
    //! one's.
    double VParameter (double theAngle) const
    {
        if (myVTable.empty()) {
            return theAngle;
        }
        const double aFirst = myVTable.front().second, aLast = myVTable.back().second;
        theAngle            = ModelG_WriterHelper_IntoRange (theAngle, aFirst, aLast);
        if (theAngle <= aFirst) {
            return myVTable.front().first + (theAngle - aFirst) / VSpeed (myVTable.front().first);
        }
        if (theAngle >= aLast) {
            return myVTable.back().first + (theAngle - aLast) / VSpeed (myVTable.back().first);
        }
        const auto anIt = std::lower_bound (myVTable.begin(), myVTable.end(), theAngle,
                                            [] (const std::pair<double, double>& thePair, double theA) { return thePair.second < theA; });
        double       aLow = (anIt - 1)->first, aHigh = anIt->first;
        const double aRange = myVTable.back().first - myVTable.front().first;
        for (int n = 0; n < 100 && aHigh - aLow > 1e-15 * aRange; ++n) {
            const double v = 0.5 * (aLow + aHigh);
            (VAngle (v) < theAngle ? aLow : aHigh) = v;
        }
        return 0.5 * (aLow + aHigh);
    }

    //! d(angle round the meridian circle)/dv at v, for a sphere or a torus;
    //! else 1.
    double VSpeed (double v) const
    {
        if (myVTable.empty()) {
            return 1.;
        }
        gp_Pnt aPoint;
        gp_Vec aDU, aDV;
        myConverted->D1 (myT1, v, aPoint, aDU, aDV);
        const double h = InPlane (aPoint).Magnitude(), x = h - myMajor, z = gp_Vec (myOrigin, aPoint).Dot (myNormal);
        // Along the meridian at myT1: d(atan2 (z, x)) = (x dz - z dx) /
        // (x^2 + z^2), dx the speed away from the axis (at a sphere's pole,
        // all of the speed in the plane).
        const double dh = h > Precision::Confusion() * 1e-3 ? aDV.Dot (InPlane (aPoint) / h) : Along (aDV).Magnitude();
        return (x * aDV.Dot (myNormal) - z * dh) / (x * x + z * z);
    }

    //! The angles round the meridian circle of the inner knots of the
    //! converted surface's v, for a sphere or a torus.
    std::vector<double> VJoins() const
    {
        std::vector<double>                            aJoins;
        const opencascade::handle<Geom_BSplineSurface> aSpline = opencascade::handle<Geom_BSplineSurface>::DownCast (myConverted);
        for (int i = 2; !myVTable.empty() && !aSpline.IsNull() && i < aSpline->NbVKnots(); ++i) {
            aJoins.push_back (VAngle (aSpline->VKnot (i)));
        }
        return aJoins;
    }

    //! t brought by periods into the converted surface's range where the
    //! map's is a whole turn (a curve run on past its ends); else t.
    double InRange (double t) const
    {
        if (IsWholeTurn() && (t < myT1 || t > myT2)) {
            t -= (myT2 - myT1) * std::floor ((t - myT1) / (myT2 - myT1));
        }
        return t;
    }

    //! The angle at the converted surface's first u.
    double First() const { return myTable.front().second; }

    //! Whether the map's range is a whole turn.
    bool IsWholeTurn() const { return std::abs (myTable.back().second - myTable.front().second - 2. * M_PI) <= 1e-7; }

    //! The whole turns that bring angles from theFirst to theLast, a
    //! curve's, within a quarter turn of the map's range; 0 where they lie
    //! so already or the range is short of a turn.
    double Turns (double theFirst, double theLast) const
    {
        const double aFirst = myTable.front().second, aLast = myTable.back().second;
        if (!IsWholeTurn() || (theLast >= aFirst - 0.5 * M_PI && theFirst <= aLast + 0.5 * M_PI)) {
            return 0.;
        }
        return 2. * M_PI * std::round ((0.5 * (aFirst + aLast) - 0.5 * (theFirst + theLast)) / (2. * M_PI));
    }

    //! The inner knots of the converted surface's u: the joins of the map.
    std::vector<double> Joins() const
    {
        std::vector<double>                      aJoins;
        const opencascade::handle<Geom_BSplineSurface> aSpline = opencascade::handle<Geom_BSplineSurface>::DownCast (myConverted);
        for (int i = 2; !aSpline.IsNull() && i < aSpline->NbUKnots(); ++i) {
            aJoins.push_back (Angle (aSpline->UKnot (i)));
        }
        return aJoins;
    }

private:
    //! theVector taken along the axis or the extrusion's direction into the
    //! plane of the angle.
    gp_Vec Along (const gp_Vec& theVector) const
    {
        return theVector - myDirection * (theVector.Dot (myNormal) / myDirection.Dot (myNormal));
    }

    //! thePoint so taken, from the plane's origin.
    gp_Vec InPlane (const gp_Pnt& thePoint) const { return Along (gp_Vec (myOrigin, thePoint)); }

    //! The angle at t in (-pi, pi] from the source's zero angle.
    double Raw (double t) const
    {
        const gp_Vec r = InPlane (myConverted->Value (t, myV));
        return std::atan2 (r.Dot (myY), r.Dot (myX));
    }

    //! The angle round the meridian circle at v, on the meridian at myT1
    //! (a sphere's latitude), unwound to within half a turn of theNear.
    double VAngleNear (double v, double theNear) const
    {
        const gp_Pnt aPoint = myConverted->Value (myT1, v);
        const double a      = std::atan2 (gp_Vec (myOrigin, aPoint).Dot (myNormal), InPlane (aPoint).Magnitude() - myMajor);
        return a + 2. * M_PI * std::round ((theNear - a) / (2. * M_PI));
    }

    //! The angle round the meridian circle at v, unwound as the table counts it.
    double VAngle (double v) const
    {
        const auto anIt = std::lower_bound (myVTable.begin(), myVTable.end(), v,
                                            [] (const std::pair<double, double>& thePair, double theV) { return thePair.first < theV; });
        const size_t i = anIt == myVTable.end() ? myVTable.size() - 1 : static_cast<size_t> (anIt - myVTable.begin());
        return VAngleNear (v, myVTable[i].second);
    }

    //! The angle at t unwound to within half a turn of theNear.
    double Near (double t, double theNear) const
    {
        const double a = Raw (t);
        return a + 2. * M_PI * std::round ((theNear - a) / (2. * M_PI));
    }

    opencascade::handle<Geom_Surface>             myConverted;
    gp_Pnt                                        myOrigin;
    //! The plane's normal, the direction points are taken along into it,
    //! and its axes of the angle, scaled by the ellipse's radii.
    gp_Vec                                        myNormal, myDirection, myX, myY;
    double                                        myT1 = 0., myT2 = 0., myV = 0.;
    std::vector<std::pair<double, double>>        myTable;
    //! For a sphere or a torus: its v and angle round the meridian circle,
    //! sampled; empty for another surface.
    std::vector<std::pair<double, double>>        myVTable;
    //! A torus' major radius (0 for a sphere).
    double                                        myMajor = 0.;
    bool                                          myIsDone = false;
};

//! The parameter of theCurve nearest thePoint, by Newton's steps from
//! theGuess within [theFirst, theLast]; false where they do not settle.
bool ModelG_WriterHelper_Nearest (const Geom_Curve& theCurve, const gp_Pnt& thePoint, double theGuess, double theFirst, double theLast,
                                  double& theParameter)
{
    double t = theGuess;
    for (int n = 0; n < 50; ++n) {
        gp_Pnt p;
        gp_Vec d1, d2;
        theCurve.D2 (t, p, d1, d2);
        const gp_Vec r = gp_Vec (thePoint, p);
        const double f = r.Dot (d1), df = d2.Dot (r) + d1.SquareMagnitude();
        if (!(df > 0.)) {
            return false;
        }
        const double aNext = std::min (theLast, std::max (theFirst, t - f / df));
        // Settled too where the step moves the point by no more than the
        // rounding of its coordinates: on a sphere of 0.3 mm some 290 mm from
        // the origin (a Fusion 360 fillet), the steps went on jittering
        // about 1e-13 of the angle, the edge's curves were taken for ones
        // that do not meet, and the face was bounded by its edges instead.
        const double aNoise = 1e-14 * (1. + std::abs (thePoint.X()) + std::abs (thePoint.Y()) + std::abs (thePoint.Z()));
        const bool   isDone = std::abs (aNext - t) <= 1e-15 * std::max (1., std::abs (t)) + 1e-14 * (theLast - theFirst)
                           || std::abs (aNext - t) * d1.Magnitude() <= aNoise;
        t = aNext;
        if (isDone) {
            theParameter = t;
            return true;
        }
    }
    return false;
}

//! An edge's curve run at the parameters its conversion gives it: the
//! source curve's parameter at each of the converted curve's, where they
//! run through the same points.
class ModelG_WriterHelper_Retime
{
public:
    ModelG_WriterHelper_Retime (const opencascade::handle<Geom_Curve>& theSource, const opencascade::handle<Geom_Curve>& theConverted,
                                double theFirst, double theLast)
        : mySource (theSource), myConverted (theConverted), myFirst (theFirst), myLast (theLast)
    {}

    bool IsIdentity() const { return mySource.IsNull() || myConverted.IsNull(); }

    //! The source's parameter at the converted curve's s.
    double Source (double s) const { return IsIdentity() ? s : Across (*myConverted, *mySource, s); }

    //! The converted curve's parameter at the source's t.
    double Converted (double t) const { return IsIdentity() ? t : Across (*mySource, *myConverted, t); }

    //! d(source's t)/ds at s, t being Source (s).
    double Speed (double s, double t) const
    {
        if (IsIdentity()) {
            return 1.;
        }
        gp_Pnt p, q;
        gp_Vec a, b;
        myConverted->D1 (s, p, a);
        mySource->D1 (t, q, b);
        return a.Dot (b) / b.SquareMagnitude();
    }

    //! The converted curve's knots inside (theFirst, theLast).
    void Knots (std::vector<double>& theKnots) const
    {
        const opencascade::handle<Geom_BSplineCurve> aSpline = opencascade::handle<Geom_BSplineCurve>::DownCast (myConverted);
        for (int k = 1; !IsIdentity() && !aSpline.IsNull() && k <= aSpline->NbKnots(); ++k) {
            if (aSpline->Knot (k) > myFirst && aSpline->Knot (k) < myLast) {
                theKnots.push_back (aSpline->Knot (k));
            }
        }
    }

private:
    //! The parameter of theTo at the point of theFrom at t.
    double Across (const Geom_Curve& theFrom, const Geom_Curve& theTo, double t) const
    {
        double aResult = t;
        if (!ModelG_WriterHelper_Nearest (theTo, theFrom.Value (t), t, myFirst, myLast, aResult)) {
            throw Standard_Failure ("the edge's curves do not meet");
        }
        return aResult;
    }

    opencascade::handle<Geom_Curve> mySource, myConverted;
    double                          myFirst, myLast;
};

//! A curve in a surface of revolution's parameters, composed with the map
//! of its angle onto a converted surface's u.
class ModelG_WriterHelper_MappedCurve : public Adaptor2d_Curve2d
{
public:
    ModelG_WriterHelper_MappedCurve (const opencascade::handle<Geom2d_Curve>& theCurve, double theFirst, double theLast,
                                     const ModelG_WriterHelper_AngleMap& theMap, const ModelG_WriterHelper_Retime& theRetime,
                                     double theTurns)
        : myCurve (theCurve), myFirst (theFirst), myLast (theLast), myMap (theMap), myRetime (theRetime), myTurns (theTurns)
    {}

    double        FirstParameter() const override { return myFirst; }
    double        LastParameter() const override { return myLast; }
    GeomAbs_Shape Continuity() const override { return GeomAbs_C1; }
    int           NbIntervals (const GeomAbs_Shape) const override { return 1; }
    void          Intervals (TColStd_Array1OfReal& theT, const GeomAbs_Shape) const override
    {
        theT (theT.Lower())     = myFirst;
        theT (theT.Lower() + 1) = myLast;
    }
    opencascade::handle<Adaptor2d_Curve2d> Trim (const double theFirst, const double theLast, const double) const override
    {
        return new ModelG_WriterHelper_MappedCurve (myCurve, theFirst, theLast, myMap, myRetime, myTurns);
    }
    gp_Pnt2d Value (const double theU) const override
    {
        const gp_Pnt2d p = myCurve->Value (myRetime.Source (theU));
        return gp_Pnt2d (myMap.Parameter (p.X() + myTurns, true), myMap.VParameter (p.Y()));
    }
    void D0 (const double theU, gp_Pnt2d& theP) const override { theP = Value (theU); }
    void D1 (const double theU, gp_Pnt2d& theP, gp_Vec2d& theV) const override
    {
        gp_Pnt2d     p;
        gp_Vec2d     d;
        const double aSource = myRetime.Source (theU);
        myCurve->D1 (aSource, p, d);
        d *= myRetime.Speed (theU, aSource);
        const double t = myMap.Parameter (p.X() + myTurns, true), s = myMap.VParameter (p.Y());
        theP           = gp_Pnt2d (t, s);
        theV           = gp_Vec2d (d.X() / myMap.Speed (t), d.Y() / myMap.VSpeed (s));
    }

private:
    opencascade::handle<Geom2d_Curve>   myCurve;
    double                              myFirst, myLast;
    const ModelG_WriterHelper_AngleMap& myMap;
    const ModelG_WriterHelper_Retime&   myRetime;
    double                              myTurns; //!< added to the curve's angle
};

} // namespace

opencascade::handle<Geom2d_BSplineCurve> ModelG_WriterHelper::PCurveOnConverted (const opencascade::handle<Geom2d_Curve>& theCurve,
                                                                                 double theFirst, double theLast,
                                                                                 const opencascade::handle<Geom_Surface>& theSource,
                                                                                 const opencascade::handle<Geom_Surface>& theConverted,
                                                                                 double theTolerance,
                                                                                 const opencascade::handle<Geom_Curve>& theSourceEdge,
                                                                                 const opencascade::handle<Geom_Curve>& theConvertedEdge)
{
    opencascade::handle<Geom_Surface> aBasis = theSource;
    while (!aBasis.IsNull() && aBasis->IsKind (STANDARD_TYPE (Geom_RectangularTrimmedSurface))) {
        aBasis = opencascade::handle<Geom_RectangularTrimmedSurface>::DownCast (aBasis)->BasisSurface();
    }
    if (aBasis.IsNull() || theCurve.IsNull() || theConverted.IsNull() || !(theLast > theFirst)
        || Precision::IsInfinite (theFirst) || Precision::IsInfinite (theLast)) {
        return nullptr;
    }
    try {
        const ModelG_WriterHelper_AngleMap aMap (aBasis, theConverted);
        if (!aMap.IsDone()) {
            return nullptr;
        }
        // The curve is cut where it crosses a join of the map (the angle
        // there and a whole turn either side), each piece approximated and
        // the pieces joined with a knot there.
        std::vector<double> aCuts { theFirst, theLast };
        for (const double aJoin : aMap.Joins()) {
            for (int k = -1; k <= 1; ++k) {
                ModelG_WriterHelper_Crossings (*theCurve, theFirst, theLast, 0, aJoin + 2. * M_PI * k, aCuts);
            }
        }
        // A curve brought as a whole by turns next to the map's range; where
        // that is a whole turn, it runs on past its ends, cut there.
        double aTurns = 0.;
        {
            double a = RealLast(), b = RealFirst();
            for (int i = 0; i <= 32; ++i) {
                const double u = theCurve->Value (theFirst + (theLast - theFirst) * i / 32.).X();
                a = std::min (a, u);
                b = std::max (b, u);
            }
            aTurns = aMap.Turns (a, b);
        }
        if (aMap.IsWholeTurn()) {
            for (int k = -1; k <= 1; ++k) {
                ModelG_WriterHelper_Crossings (*theCurve, theFirst, theLast, 0, aMap.First() - aTurns + 2. * M_PI * k, aCuts);
            }
        }
        for (const double aJoin : aMap.VJoins()) {
            ModelG_WriterHelper_Crossings (*theCurve, theFirst, theLast, 1, aJoin, aCuts);
        }
        // And at the curve's own knots where it is less than C2 (trims
        // joined from segments at their own speeds): the pieces are smooth.
        opencascade::handle<Geom2d_Curve> aBasis2d = theCurve;
        while (aBasis2d->IsKind (STANDARD_TYPE (Geom2d_TrimmedCurve))) {
            aBasis2d = opencascade::handle<Geom2d_TrimmedCurve>::DownCast (aBasis2d)->BasisCurve();
        }
        if (const opencascade::handle<Geom2d_BSplineCurve> aSpline = opencascade::handle<Geom2d_BSplineCurve>::DownCast (aBasis2d)) {
            for (int k = aSpline->FirstUKnotIndex() + 1; k < aSpline->LastUKnotIndex(); ++k) {
                if (aSpline->Multiplicity (k) >= aSpline->Degree() - 1 && aSpline->Knot (k) > theFirst && aSpline->Knot (k) < theLast) {
                    aCuts.push_back (aSpline->Knot (k));
                }
            }
        }
        // The cuts, found at the source curve's parameters, at the
        // converted one's, with its own knots.
        const ModelG_WriterHelper_Retime aRetime (theSourceEdge, theConvertedEdge, theFirst, theLast);
        for (double& aCut : aCuts) {
            if (aCut > theFirst && aCut < theLast) {
                aCut = aRetime.Converted (aCut);
            }
        }
        aRetime.Knots (aCuts);
        std::sort (aCuts.begin(), aCuts.end());
        std::vector<opencascade::handle<Geom2d_BSplineCurve>> aPieces;
        int                                                   aDegree = 1;
        for (size_t i = 1; i < aCuts.size(); ++i) {
            if (!(aCuts[i] - aCuts[i - 1] > Precision::PConfusion() * 1e-3)) {
                continue;
            }
            const opencascade::handle<Adaptor2d_Curve2d> aPiece = new ModelG_WriterHelper_MappedCurve (theCurve, aCuts[i - 1], aCuts[i], aMap, aRetime, aTurns);
            Geom2dConvert_ApproxCurve anApprox (aPiece, 1e-10, GeomAbs_C1, 64, 9);
            if (!anApprox.HasResult() || anApprox.MaxError() > 1e-8 || anApprox.Curve()->IsRational()) {
                return nullptr;
            }
            aPieces.push_back (anApprox.Curve());
            aDegree = std::max (aDegree, aPieces.back()->Degree());
        }
        if (aPieces.empty()) {
            return nullptr;
        }
        // The pieces end to end at their own parameters, each end pole shared
        // with the next piece's first.
        std::vector<gp_Pnt2d> aPoles;
        std::vector<double>   aKnots;
        std::vector<int>      aMults;
        for (const opencascade::handle<Geom2d_BSplineCurve>& aPiece : aPieces) {
            aPiece->IncreaseDegree (aDegree);
            for (int k = 1; k <= aPiece->NbPoles(); ++k) {
                if (k == 1 && !aPoles.empty()) {
                    aPoles.back() = gp_Pnt2d (0.5 * (aPoles.back().XY() + aPiece->Pole (k).XY()));
                    continue;
                }
                aPoles.push_back (aPiece->Pole (k));
            }
            for (int k = 1; k <= aPiece->NbKnots(); ++k) {
                if (k == 1 && !aKnots.empty()) {
                    aMults.back() = aDegree;
                    continue;
                }
                aKnots.push_back (aPiece->Knot (k));
                aMults.push_back (aPiece->Multiplicity (k));
            }
        }
        TColgp_Array1OfPnt2d    aPoleArray (1, static_cast<int> (aPoles.size()));
        TColStd_Array1OfReal    aKnotArray (1, static_cast<int> (aKnots.size()));
        TColStd_Array1OfInteger aMultArray (1, static_cast<int> (aKnots.size()));
        for (size_t k = 0; k < aPoles.size(); ++k) {
            aPoleArray (static_cast<int> (k) + 1) = aPoles[k];
        }
        for (size_t k = 0; k < aKnots.size(); ++k) {
            aKnotArray (static_cast<int> (k) + 1) = aKnots[k];
            aMultArray (static_cast<int> (k) + 1) = aMults[k];
        }
        const opencascade::handle<Geom2d_BSplineCurve> aResult = new Geom2d_BSplineCurve (aPoleArray, aKnotArray, aMultArray, aDegree);
        // The same points of the surface, at the same parameters of the
        // curve.
        for (int i = 0; i <= 32; ++i) {
            const double   s = theFirst + (theLast - theFirst) * i / 32.;
            const gp_Pnt2d p = theCurve->Value (aRetime.Source (s)), q = aResult->Value (s);
            if (theSource->Value (p.X(), p.Y()).Distance (theConverted->Value (aMap.InRange (q.X()), q.Y())) > theTolerance) {
                return nullptr;
            }
        }
        return aResult;
    } catch (const Standard_Failure&) {
        return nullptr;
    }
}

bool ModelG_WriterHelper::RunsAlongSeam (const TopoDS_Face& theFace)
{
    TopTools_IndexedMapOfShape aSeams;
    for (TopExp_Explorer anIt (theFace, TopAbs_EDGE); anIt.More(); anIt.Next()) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anIt.Current());
        if (BRep_Tool::IsClosed (anEdge, theFace)) {
            aSeams.Add (anEdge);
            if (aSeams.Extent() > 1) {
                return true;
            }
        }
    }
    return false;
}

namespace {

//! How far theCurve's points on theSurface lie off theEdge's 3D curve at
//! most, from theNbSpans + 1 points along it; negative where one is not
//! measured. theIsQuick measures to the points of the 3D curve at the same
//! share of its range instead of the nearest: no less, and cheap.
double ModelG_WriterHelperStray (const opencascade::handle<Geom2d_Curve>& theCurve,
                                 double                                   theFirst,
                                 double                                   theLast,
                                 const opencascade::handle<Geom_Surface>& theSurface,
                                 const GeomAdaptor_Curve&                 theEdgeCurve,
                                 bool                                     theIsQuick,
                                 int                                      theNbSpans = 16)
{
    const ShapeAnalysis_Curve anAnalysis;
    double                    aStray = 0.;
    for (int i = 0; i <= theNbSpans; ++i) {
        const double   aRatio = static_cast<double> (i) / theNbSpans;
        const gp_Pnt2d anUV   = theCurve->Value (theFirst + (theLast - theFirst) * aRatio);
        const gp_Pnt   aPoint = theSurface->Value (anUV.X(), anUV.Y());
        gp_Pnt         aFoot;
        double         aParameter = 0.;
        const double   aShare     = theEdgeCurve.FirstParameter() + (theEdgeCurve.LastParameter() - theEdgeCurve.FirstParameter()) * aRatio;
        const double   aDistance  = theIsQuick ? aPoint.Distance (theEdgeCurve.Value (aShare))
                                               : anAnalysis.Project (theEdgeCurve, aPoint, Precision::Confusion(), aFoot, aParameter, false);
        if (!(aDistance >= 0.)) {
            return -1.;
        }
        aStray = std::max (aStray, aDistance);
    }
    return aStray;
}

} // namespace

bool ModelG_WriterHelper::PCurvesAfresh (const TopoDS_Edge&                 theEdge,
                                         const TopoDS_Face&                 theFace,
                                         opencascade::handle<Geom2d_Curve>& theForward,
                                         opencascade::handle<Geom2d_Curve>& theReversed,
                                         double&                            theFirst,
                                         double&                            theLast)
{
    theForward.Nullify();
    theReversed.Nullify();
    if (BRep_Tool::Degenerated (theEdge)) {
        return false;
    }
    try {
        OCC_CATCH_SIGNALS
        const TopoDS_Face                 aFace = TopoDS::Face (theFace.Oriented (TopAbs_FORWARD));
        const TopoDS_Edge                 anEdge = TopoDS::Edge (theEdge.Oriented (TopAbs_FORWARD));
        TopLoc_Location                   aSurfaceLocation, aCurveLocation;
        opencascade::handle<Geom_Surface> aSurface = BRep_Tool::Surface (aFace, aSurfaceLocation);
        double                            aFirst = 0., aLast = 0.;
        opencascade::handle<Geom_Curve>   aCurve = BRep_Tool::Curve (anEdge, aCurveLocation, aFirst, aLast);
        if (aSurface.IsNull() || aCurve.IsNull() || !(std::isfinite (aFirst) && std::isfinite (aLast)) || !(aLast > aFirst)) {
            return false;
        }
        // The edge's curve in the surface's frame: the curves on the face
        // are measured and made there.
        const TopLoc_Location aToSurface = aSurfaceLocation.Inverted() * aCurveLocation;
        if (!aToSurface.IsIdentity()) {
            aCurve = opencascade::handle<Geom_Curve>::DownCast (aCurve->Transformed (aToSurface.Transformation()));
        }
        const GeomAdaptor_Curve aReference (aCurve, aFirst, aLast);
        const bool              isSeam     = BRep_Tool::IsClosed (anEdge, aFace);
        const double            aTolerance = BRep_Tool::Tolerance (anEdge);
        // Sound curves are told by the cheap measure; the nearest points
        // are sought only past its limits, and the face measured then.
        double aSize = -1.;
        for (const bool isQuick : { true, false }) {
            double aStray = 0.;
            for (const TopoDS_Edge& aUse : { anEdge, TopoDS::Edge (anEdge.Reversed()) }) {
                double                                  aPFirst = 0., aPLast = 0.;
                const opencascade::handle<Geom2d_Curve> aPCurve = BRep_Tool::CurveOnSurface (aUse, aFace, aPFirst, aPLast);
                if (aPCurve.IsNull()) {
                    return false;
                }
                const double aUseStray = ModelG_WriterHelperStray (aPCurve, aPFirst, aPLast, aSurface, aReference, isQuick);
                aStray                 = aUseStray < 0. ? HUGE_VAL : std::max (aStray, aUseStray);
                if (!isSeam) {
                    break;
                }
            }
            if (!(aStray > 10. * aTolerance) || !std::isfinite (aStray)) {
                return false;
            }
            if (aSize < 0.) {
                Bnd_Box aBox;
                BRepBndLib::Add (aFace, aBox, false);
                if (aBox.IsVoid()) {
                    return false;
                }
                aSize = std::sqrt (aBox.SquareExtent());
            }
            if (!(aStray > 0.01 * aSize)) {
                return false;
            }
        }
        // The projection must run with the edge, point for point (a curve
        // round a closed surface may else jump back across it at its end):
        // within its tolerance, or a thousandth of the face where that is
        // tighter than the projector. It is made at a tenth of that: a
        // surface that closes only within it is taken as closed.
        const double                      aLimit = std::max (aTolerance, 1e-3 * aSize);
        opencascade::handle<Geom2d_Curve> aMade  = MakeCurve2d (aCurve, aFirst, aLast, aSurface, std::max (0.1 * aLimit, Precision::Confusion()));
        const auto isOnEdge = [&] (const opencascade::handle<Geom2d_Curve>& theMade) {
            const double aMadeStray = ModelG_WriterHelperStray (theMade, aFirst, aLast, aSurface, aReference, true, 64);
            return aMadeStray >= 0. && aMadeStray <= aLimit;
        };
        if (aMade.IsNull() || !isOnEdge (aMade)) {
            return false;
        }
        double aU1 = 0., aU2 = 0., aV1 = 0., aV2 = 0.;
        aSurface->Bounds (aU1, aU2, aV1, aV2);
        const double aMargin[2] = { 1e-6 * (aU2 - aU1), 1e-6 * (aV2 - aV1) };
        // Off a direction of period the curve must keep within the
        // surface's range: beyond it a surface is only extrapolated.
        const auto isWithin = [&] (const opencascade::handle<Geom2d_Curve>& theCurve) {
            for (int i = 0; i <= 16; ++i) {
                const gp_Pnt2d anUV = theCurve->Value (aFirst + (aLast - aFirst) * i / 16.);
                if ((!aSurface->IsUPeriodic() && (anUV.X() < aU1 - aMargin[0] || anUV.X() > aU2 + aMargin[0]))
                    || (!aSurface->IsVPeriodic() && (anUV.Y() < aV1 - aMargin[1] || anUV.Y() > aV2 + aMargin[1]))) {
                    return false;
                }
            }
            return true;
        };
        if (!isWithin (aMade)) {
            return false;
        }
        if (!isSeam) {
            theForward = aMade;
            theFirst   = aFirst;
            theLast    = aLast;
            return true;
        }
        // The other side of a seam lies a period, or the range of a closed
        // direction, away, where it lies on the edge too.
        opencascade::handle<Geom2d_Curve> anOther;
        gp_Vec2d                          aShift;
        for (int aDir = 0; aDir < 2 && anOther.IsNull(); ++aDir) {
            const bool   isPeriodic = aDir == 0 ? aSurface->IsUPeriodic() : aSurface->IsVPeriodic();
            const double aSpan = isPeriodic ? (aDir == 0 ? aSurface->UPeriod() : aSurface->VPeriod()) : (aDir == 0 ? aU2 - aU1 : aV2 - aV1);
            if (!std::isfinite (aSpan) || !(aSpan > 0.) || aSpan > 1e100) {
                continue;
            }
            for (const double aSign : { 1., -1. }) {
                const gp_Vec2d                          aTry (aDir == 0 ? aSign * aSpan : 0., aDir == 0 ? 0. : aSign * aSpan);
                const opencascade::handle<Geom2d_Curve> aShifted = opencascade::handle<Geom2d_Curve>::DownCast (aMade->Translated (aTry));
                if (isWithin (aShifted) && isOnEdge (aShifted)) {
                    anOther = aShifted;
                    aShift  = aTry;
                    break;
                }
            }
        }
        if (anOther.IsNull()) {
            return false;
        }
        // The face lies between the two sides, on the left of each use: the
        // forward use is the side from which the other lies on its left.
        gp_Pnt2d anUV;
        gp_Vec2d aTangent;
        aMade->D1 (0.5 * (aFirst + aLast), anUV, aTangent);
        const double aLeft = gp_Vec2d (-aTangent.Y(), aTangent.X()).Dot (aShift);
        if (!(std::abs (aLeft) > 0.)) {
            return false;
        }
        theForward  = aLeft > 0. ? aMade : anOther;
        theReversed = aLeft > 0. ? anOther : aMade;
        theFirst    = aFirst;
        theLast     = aLast;
        return true;
    } catch (const Standard_Failure&) {
    }
    theForward.Nullify();
    theReversed.Nullify();
    return false;
}

bool ModelG_WriterHelper::FoldsIntoItsPlane (const opencascade::handle<Geom_Surface>& theSurface)
{
    opencascade::handle<Geom_Surface> aSurface = theSurface;
    while (const Geom_RectangularTrimmedSurface* aTrimmed = dynamic_cast<const Geom_RectangularTrimmedSurface*> (aSurface.get())) {
        aSurface = aTrimmed->BasisSurface();
    }
    const Geom_SurfaceOfLinearExtrusion* anExtrusion = dynamic_cast<const Geom_SurfaceOfLinearExtrusion*> (aSurface.get());
    if (!anExtrusion || anExtrusion->BasisCurve().IsNull()) {
        return false;
    }
    opencascade::handle<Geom_Curve> aCurve = anExtrusion->BasisCurve();
    while (const Geom_TrimmedCurve* aTrimmed = dynamic_cast<const Geom_TrimmedCurve*> (aCurve.get())) {
        aCurve = aTrimmed->BasisCurve();
    }
    // A line extruded is a plane, whose points fix their parameters.
    if (aCurve->IsKind (STANDARD_TYPE (Geom_Line))) {
        return false;
    }
    gp_XYZ aNormal;
    if (!ShapeAnalysis_Curve::IsPlanar (aCurve, aNormal, Precision::Confusion()) || aNormal.Modulus() < gp::Resolution()) {
        return false;
    }
    return std::fabs (aNormal.Normalized().Dot (anExtrusion->Direction().XYZ())) < Precision::Angular();
}

bool ModelG_WriterHelper::PassesPoleOffSeam (const TopoDS_Face& theFace)
{
    bool                       hasSeam = false;
    std::vector<TopoDS_Vertex> aPoles;
    std::vector<TopoDS_Edge>   anOthers;
    for (TopExp_Explorer anIt (theFace, TopAbs_EDGE); anIt.More(); anIt.Next()) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anIt.Current());
        if (BRep_Tool::Degenerated (anEdge)) {
            TopoDS_Vertex aFirst, aLast;
            TopExp::Vertices (anEdge, aFirst, aLast);
            for (const TopoDS_Vertex& aVertex : {aFirst, aLast}) {
                if (!aVertex.IsNull()) {
                    aPoles.push_back (aVertex);
                }
            }
        } else if (BRep_Tool::IsClosed (anEdge, theFace)) {
            hasSeam = true;
        } else {
            anOthers.push_back (anEdge);
        }
    }
    if (!hasSeam || aPoles.empty()) {
        return false;
    }
    // By position too: an edge may end at a vertex of its own on the pole.
    const auto isAtPole = [&] (const TopoDS_Vertex& theVertex) {
        if (theVertex.IsNull()) {
            return false;
        }
        const gp_Pnt aPoint = BRep_Tool::Pnt (theVertex);
        for (const TopoDS_Vertex& aPole : aPoles) {
            if (aPole.IsSame (theVertex)
                || aPoint.Distance (BRep_Tool::Pnt (aPole)) <= BRep_Tool::Tolerance (aPole) + BRep_Tool::Tolerance (theVertex)) {
                return true;
            }
        }
        return false;
    };
    for (const TopoDS_Edge& anEdge : anOthers) {
        TopoDS_Vertex aFirst, aLast;
        TopExp::Vertices (anEdge, aFirst, aLast);
        if (isAtPole (aFirst) || isAtPole (aLast)) {
            return true;
        }
    }
    return false;
}

bool ModelG_WriterHelper::CrossesJoins (const TopoDS_Face& theFace)
{
    for (TopExp_Explorer anEdges (theFace, TopAbs_EDGE); anEdges.More(); anEdges.Next()) {
        double                                  aFirst = 0., aLast = 0.;
        const opencascade::handle<Geom2d_Curve> aCurve = BRep_Tool::CurveOnSurface (TopoDS::Edge (anEdges.Current()), theFace, aFirst, aLast);
        if (!aCurve.IsNull() && PCurveAcrossJoins (aCurve, aFirst, aLast, theFace) != aCurve) {
            return true;
        }
    }
    return false;
}

std::vector<TopoDS_Shape> ModelG_WriterHelper::ConnectedSheets (const TopoDS_Shape& theBody)
{
    // The pieces to join: each kernel shell in no solid, each face in none.
    std::vector<TopoDS_Shape> aUnits;
    for (TopExp_Explorer aShells (theBody, TopAbs_SHELL, TopAbs_SOLID); aShells.More(); aShells.Next()) {
        aUnits.push_back (aShells.Current());
    }
    TopTools_MapOfShape aTakenFaces;
    for (TopExp_Explorer anExp (theBody, TopAbs_FACE, TopAbs_SHELL); anExp.More(); anExp.Next()) {
        // A face reached twice, as a mesh may hold it, once.
        if (aTakenFaces.Add (anExp.Current())) {
            aUnits.push_back (anExp.Current());
        }
    }
    NCollection_IndexedDataMap<TopoDS_Shape, std::vector<size_t>, TopTools_ShapeMapHasher> aUnitsOfEdges;
    for (size_t i = 0; i < aUnits.size(); ++i) {
        for (TopExp_Explorer anExp (aUnits[i], TopAbs_EDGE); anExp.More(); anExp.Next()) {
            if (BRep_Tool::Degenerated (TopoDS::Edge (anExp.Current()))) {
                continue;
            }
            const int            anIndex = aUnitsOfEdges.FindIndex (anExp.Current());
            std::vector<size_t>& aUsers =
                aUnitsOfEdges.ChangeFromIndex (anIndex > 0 ? anIndex : aUnitsOfEdges.Add (anExp.Current(), std::vector<size_t>()));
            if (aUsers.empty() || aUsers.back() != i) {
                aUsers.push_back (i);
            }
        }
    }
    std::vector<TopoDS_Shape> aSheets;
    std::vector<bool>         isJoined (aUnits.size(), false);
    BRep_Builder              aBuilder;
    for (size_t aSeed = 0; aSeed < aUnits.size(); ++aSeed) {
        if (isJoined[aSeed]) {
            continue;
        }
        isJoined[aSeed] = true;
        std::vector<size_t> aQueue (1, aSeed);
        for (size_t aNext = 0; aNext < aQueue.size(); ++aNext) {
            for (TopExp_Explorer anExp (aUnits[aQueue[aNext]], TopAbs_EDGE); anExp.More(); anExp.Next()) {
                const std::vector<size_t>* aUsers = aUnitsOfEdges.Seek (anExp.Current());
                if (!aUsers) {
                    continue;
                }
                for (const size_t anOther : *aUsers) {
                    if (!isJoined[anOther]) {
                        isJoined[anOther] = true;
                        aQueue.push_back (anOther);
                    }
                }
            }
        }
        // In the body's own order, so that every run writes the same file.
        std::sort (aQueue.begin(), aQueue.end());
        TopoDS_Shape aPiece = aUnits[aSeed];
        if (aQueue.size() > 1 || aPiece.ShapeType() == TopAbs_FACE) {
            TopoDS_Shell aShell;
            aBuilder.MakeShell (aShell);
            for (const size_t aUnit : aQueue) {
                for (TopExp_Explorer anExp (aUnits[aUnit], TopAbs_FACE); anExp.More(); anExp.Next()) {
                    aBuilder.Add (aShell, anExp.Current());
                }
            }
            aPiece = aShell;
        }
        aSheets.push_back (aPiece);
    }
    return aSheets;
}

namespace {

//! How the faces of theShape run its edges (but the degenerated ones):
//! closed when each edge has two uses, oriented when these run it once
//! each way, as the faces of a closed oriented shell do.
struct ModelG_WriterHelper_Closure
{
    bool IsClosed = false, IsOriented = false;
};

ModelG_WriterHelper_Closure ModelG_WriterHelper_Closed (const TopoDS_Shape& theShape)
{
    ModelG_WriterHelper_Closure               aClosure;
    TopTools_IndexedDataMapOfShapeListOfShape anEdges;
    TopExp::MapShapesAndAncestors (theShape, TopAbs_EDGE, TopAbs_FACE, anEdges);
    aClosure.IsClosed = aClosure.IsOriented = anEdges.Extent() > 0;
    for (int i = 1; i <= anEdges.Extent(); ++i) {
        if (BRep_Tool::Degenerated (TopoDS::Edge (anEdges.FindKey (i)))) {
            continue;
        }
        // The list holds a face once per use of the edge (a seam twice):
        // each face is looked through once.
        int                 aForward = 0, aReversed = 0, anOther = 0;
        TopTools_MapOfShape aSeen;
        for (TopTools_ListOfShape::Iterator aFace (anEdges (i)); aFace.More(); aFace.Next()) {
            if (!aSeen.Add (aFace.Value())) {
                continue;
            }
            for (TopExp_Explorer anExp (aFace.Value(), TopAbs_EDGE); anExp.More(); anExp.Next()) {
                if (anExp.Current().IsSame (anEdges.FindKey (i))) {
                    const TopAbs_Orientation anOrientation = anExp.Current().Orientation();
                    (anOrientation == TopAbs_FORWARD ? aForward : anOrientation == TopAbs_REVERSED ? aReversed : anOther) += 1;
                }
            }
        }
        // An edge where the shell touches itself (four faces, two running
        // it each way) closes it as two faces do: a solid's outer shell that
        // touches itself is no sheet to part from its voids.
        const bool isPaired = anOther == 0 && aForward == aReversed && aForward > 0;
        aClosure.IsClosed   = aClosure.IsClosed && (aForward + aReversed + anOther == 2 || isPaired);
        aClosure.IsOriented = aClosure.IsOriented && isPaired;
    }
    return aClosure;
}

//! theShape, a shell or a face of a solid, with its inner faces turned
//! forward: as they are, their edges run neither way.
TopoDS_Shape ModelG_WriterHelper_Forward (const TopoDS_Shape& theShape)
{
    const auto isInner = [] (const TopoDS_Shape& theFace) {
        return theFace.Orientation() == TopAbs_INTERNAL || theFace.Orientation() == TopAbs_EXTERNAL;
    };
    if (theShape.ShapeType() == TopAbs_FACE) {
        return isInner (theShape) ? theShape.Oriented (TopAbs_FORWARD) : theShape;
    }
    bool isAnyInner = false;
    for (TopoDS_Iterator aFace (theShape); aFace.More() && !isAnyInner; aFace.Next()) {
        isAnyInner = isInner (aFace.Value());
    }
    if (!isAnyInner || theShape.ShapeType() != TopAbs_SHELL) {
        return theShape;
    }
    BRep_Builder aBuilder;
    TopoDS_Shell aShell;
    aBuilder.MakeShell (aShell);
    for (TopoDS_Iterator aFace (theShape); aFace.More(); aFace.Next()) {
        aBuilder.Add (aShell, isInner (aFace.Value()) ? aFace.Value().Oriented (TopAbs_FORWARD) : aFace.Value());
    }
    return aShell;
}

} // namespace

bool ModelG_WriterHelper::PartSolid (const TopoDS_Shape& theSolid, TopoDS_Shape& theBounds, TopoDS_Shape& theRest, size_t& theNbParted)
{
    if (theSolid.IsNull() || theSolid.ShapeType() != TopAbs_SOLID || ModelG_WriterHelper_Closed (theSolid).IsOriented) {
        return false;
    }
    BRep_Builder    aBuilder;
    TopoDS_Solid    aBounds;
    TopoDS_Compound aRest;
    aBuilder.MakeSolid (aBounds);
    aBuilder.MakeCompound (aRest);
    bool isAnyBound = false, isAnyRest = false;
    for (TopoDS_Iterator aChild (theSolid); aChild.More(); aChild.Next()) {
        const ModelG_WriterHelper_Closure aClosure = ModelG_WriterHelper_Closed (aChild.Value());
        const bool                        isBound  = aChild.Value().ShapeType() == TopAbs_SHELL && aClosure.IsOriented;
        if (!isBound && aClosure.IsClosed) {
            return false;
        }
        if (isBound) {
            aBuilder.Add (aBounds, aChild.Value());
        } else {
            aBuilder.Add (aRest, ModelG_WriterHelper_Forward (aChild.Value()));
        }
        (isBound ? isAnyBound : isAnyRest) = true;
    }
    if (!isAnyBound || !isAnyRest || !ModelG_WriterHelper_Closed (aBounds).IsOriented) {
        return false;
    }
    TopTools_IndexedMapOfShape aBoundEdges, aRestEdges;
    TopExp::MapShapes (aBounds, TopAbs_EDGE, aBoundEdges);
    TopExp::MapShapes (aRest, TopAbs_EDGE, aRestEdges);
    for (int i = 1; i <= aRestEdges.Extent(); ++i) {
        if (aBoundEdges.Contains (aRestEdges (i)) && !BRep_Tool::Degenerated (TopoDS::Edge (aRestEdges (i)))) {
            ++theNbParted;
        }
    }
    theBounds = aBounds;
    theRest   = aRest;
    return true;
}

namespace {

//! The layers theShape carries in theRepresentation, in its order.
std::vector<ModelData_Layer> ModelG_WriterHelper_Layers (const TopoDS_Shape& theShape, const ModelData_BRepRepresentation& theRepresentation)
{
    std::vector<ModelData_Layer> aLayers;
    for (ModelData_BRepRepresentation::LayerIterator anIt (ModelData_ShapeFactory::Create (theShape), theRepresentation); anIt.HasNext();) {
        aLayers.push_back (anIt.Next());
    }
    return aLayers;
}

} // namespace

TopoDS_Shape ModelG_WriterHelper::AttributeSource (const TopoDS_Shape&                              theShell,
                                                   const TopTools_IndexedDataMapOfShapeListOfShape& theShellsOfFaces,
                                                   const ModelData_BRepRepresentation&              theRepresentation)
{
    TopTools_IndexedMapOfShape aSources;
    for (TopExp_Explorer aFaces (theShell, TopAbs_FACE); aFaces.More(); aFaces.Next()) {
        const TopTools_ListOfShape* aShells = theShellsOfFaces.Seek (aFaces.Current());
        if (!aShells || aShells->IsEmpty()) {
            return TopoDS_Shape();
        }
        for (const TopoDS_Shape& aShell : *aShells) {
            aSources.Add (aShell);
        }
    }
    if (aSources.IsEmpty() || (aSources.Extent() == 1 && aSources (1).IsSame (theShell))) {
        return TopoDS_Shape();
    }
    const TopoDS_Shape&                aFirst       = aSources (1);
    const Base_UTF16String             aName        = theRepresentation.Name (aFirst);
    const ModelData_Appearance         anAppearance = theRepresentation.Appearance (aFirst);
    const std::vector<ModelData_Layer> aLayers      = ModelG_WriterHelper_Layers (aFirst, theRepresentation);
    for (int i = 2; i <= aSources.Extent(); ++i) {
        if (!(theRepresentation.Name (aSources (i)) == aName) || !(theRepresentation.Appearance (aSources (i)) == anAppearance)
            || ModelG_WriterHelper_Layers (aSources (i), theRepresentation) != aLayers) {
            return TopoDS_Shape();
        }
    }
    return aFirst;
}

std::vector<TopoDS_Shape> ModelG_WriterHelper::ManifoldParts (const TopoDS_Shape& thePiece)
{
    TopTools_IndexedMapOfShape aFaces;
    for (TopExp_Explorer anExp (thePiece, TopAbs_FACE); anExp.More(); anExp.Next()) {
        aFaces.Add (anExp.Current());
    }
    // Each edge's uses: the face (its index) and the direction.
    NCollection_IndexedDataMap<TopoDS_Shape, std::vector<std::pair<int, TopAbs_Orientation>>, TopTools_ShapeMapHasher> aUses;
    for (int i = 1; i <= aFaces.Extent(); ++i) {
        for (TopExp_Explorer anExp (aFaces (i), TopAbs_EDGE); anExp.More(); anExp.Next()) {
            const TopAbs_Orientation anOrientation = anExp.Current().Orientation();
            if (BRep_Tool::Degenerated (TopoDS::Edge (anExp.Current()))
                || (anOrientation != TopAbs_FORWARD && anOrientation != TopAbs_REVERSED)) {
                continue;
            }
            const int anIndex = aUses.FindIndex (anExp.Current());
            aUses.ChangeFromIndex (anIndex > 0 ? anIndex : aUses.Add (anExp.Current(), {})).emplace_back (i, anOrientation);
        }
    }
    std::vector<int> aRoots (static_cast<size_t> (aFaces.Extent()) + 1);
    for (size_t i = 0; i < aRoots.size(); ++i) {
        aRoots[i] = static_cast<int> (i);
    }
    const auto aRoot = [&aRoots] (int theFace) {
        while (aRoots[static_cast<size_t> (theFace)] != theFace) {
            theFace = aRoots[static_cast<size_t> (theFace)] = aRoots[static_cast<size_t> (aRoots[static_cast<size_t> (theFace)])];
        }
        return theFace;
    };
    for (int i = 1; i <= aUses.Extent(); ++i) {
        const std::vector<std::pair<int, TopAbs_Orientation>>& anEdgeUses = aUses (i);
        if (anEdgeUses.size() == 2 && anEdgeUses[0].first != anEdgeUses[1].first && anEdgeUses[0].second != anEdgeUses[1].second) {
            const int aFirst = aRoot (anEdgeUses[0].first), aSecond = aRoot (anEdgeUses[1].first);
            aRoots[static_cast<size_t> (std::max (aFirst, aSecond))] = std::min (aFirst, aSecond);
        }
    }
    // Parts in the order of their first faces, faces in the piece's order.
    std::vector<TopoDS_Shape> aParts;
    std::vector<int>          aPartOfRoot (aRoots.size(), -1);
    BRep_Builder              aBuilder;
    for (int i = 1; i <= aFaces.Extent(); ++i) {
        int& aPart = aPartOfRoot[static_cast<size_t> (aRoot (i))];
        if (aPart < 0) {
            aPart = static_cast<int> (aParts.size());
            TopoDS_Shell aShell;
            aBuilder.MakeShell (aShell);
            aParts.push_back (aShell);
        }
        aBuilder.Add (aParts[static_cast<size_t> (aPart)], aFaces (i));
    }
    if (aParts.size() < 2) {
        aParts.clear();
    }
    return aParts;
}

// =======================================================================
std::vector<TopoDS_Shape> ModelG_WriterHelper::FacesOffOtherShells (const TopoDS_Shape&              theShell,
                                                                    const std::vector<TopoDS_Shape>& theShells,
                                                                    TopoDS_Vertex*                   theStart)
{
    std::vector<TopoDS_Shape> aFaces;
    for (TopExp_Explorer anExp (theShell, TopAbs_FACE); anExp.More(); anExp.Next()) {
        aFaces.push_back (anExp.Current());
    }
    TopTools_IndexedMapOfShape anOthers;
    std::vector<TopoDS_Shape>  aShells;
    for (const TopoDS_Shape& anOther : theShells) {
        if (!anOther.IsSame (theShell)) {
            TopExp::MapShapes (anOther, TopAbs_VERTEX, anOthers);
            aShells.push_back (anOther);
        }
    }
    if (anOthers.IsEmpty()) {
        return aFaces;
    }
    // The repair classifies the points against the other shells, so a
    // vertex of theShell alone may still lie on one of them. Each is looked
    // at once, and no more of them than a few dozen: a void whose first
    // ones all lie on another shell mostly does. The classifiers are made
    // when asked, for the shells whose box holds the point.
    const size_t                                                aMaxLooks = 64;
    std::vector<Bnd_Box>                                        aBoxes (aShells.size());
    std::vector<std::unique_ptr<BRepClass3d_SolidClassifier>> aClassifiers (aShells.size());
    NCollection_DataMap<TopoDS_Shape, bool, TopTools_ShapeMapHasher> isOffOf;
    const auto isOff = [&] (const TopoDS_Shape& theVertex) {
        if (anOthers.Contains (theVertex)) {
            return false;
        }
        if (const bool* aKnown = isOffOf.Seek (theVertex)) {
            return *aKnown;
        }
        bool anOff = isOffOf.Extent() < static_cast<int> (aMaxLooks);
        try {
            OCC_CATCH_SIGNALS
            const gp_Pnt aPoint = BRep_Tool::Pnt (TopoDS::Vertex (theVertex));
            for (size_t s = 0; s < aShells.size() && anOff; ++s) {
                if (!aClassifiers[s]) {
                    BRepBndLib::Add (aShells[s], aBoxes[s]);
                    TopoDS_Solid aSolid;
                    BRep_Builder aBuilder;
                    aBuilder.MakeSolid (aSolid);
                    aBuilder.Add (aSolid, aShells[s]);
                    aClassifiers[s].reset (new BRepClass3d_SolidClassifier (aSolid));
                }
                if (aBoxes[s].IsOut (aPoint)) {
                    continue;
                }
                aClassifiers[s]->Perform (aPoint, Precision::Confusion());
                anOff = aClassifiers[s]->State() != TopAbs_ON;
            }
        } catch (const Standard_Failure&) {
            anOff = false;
        }
        isOffOf.Bind (theVertex, anOff);
        return anOff;
    };
    const auto aPutFirst = [&aFaces] (size_t theFace) {
        std::rotate (aFaces.begin(), aFaces.begin() + static_cast<std::ptrdiff_t> (theFace),
                     aFaces.begin() + static_cast<std::ptrdiff_t> (theFace) + 1);
    };
    for (size_t f = 0; f < aFaces.size(); ++f) {
        bool isAllOff = true;
        for (TopExp_Explorer anExp (aFaces[f], TopAbs_VERTEX); anExp.More() && isAllOff; anExp.Next()) {
            isAllOff = isOff (anExp.Current());
        }
        if (isAllOff) {
            aPutFirst (f);
            return aFaces;
        }
    }
    for (size_t f = 0; theStart && f < aFaces.size(); ++f) {
        for (TopExp_Explorer anExp (aFaces[f], TopAbs_VERTEX); anExp.More(); anExp.Next()) {
            if (isOff (anExp.Current())) {
                *theStart = TopoDS::Vertex (anExp.Current());
                aPutFirst (f);
                return aFaces;
            }
        }
    }
    return aFaces;
}

} // namespace internal
} // namespace velto
