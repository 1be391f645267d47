/*
 * Approximates B-rep geometry by B-splines through the kernel's restriction tool and then repairs
 * the edges so that their curves agree again. A single shape goes through Convert and comes back
 * as a new shape. A model or scene graph element is first reduced to its distinct parts, whose
 * bodies then receive converted geometry in place, possibly on several threads. Copies of a
 * converter share one implementation object and therefore its parameters.
 */
#include <ModelAlgo_BSplineConverter.hxx>

#include <Base_Settings.hxx>
#include <ModelAlgo_BSplineConverterParametersImpl.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Body.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_SceneGraphElementAnyFilter.hxx>
#include <ModelData_ShapeFactory.hxx>
#include <ModelData_ShapeImpl.hxx>
#include <ModelG_WriterHelper.hxx>

#include <ShapeCustom.hxx>
#include <ShapeCustom_RestrictionParameters.hxx>
#include <ShapeFix.hxx>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

namespace velto {

namespace internal {

class ModelAlgo_BSplineConverterImpl
{
public:
    explicit ModelAlgo_BSplineConverterImpl (const ModelAlgo_BSplineConverterParameters& theParameters)
        : myParameters (theParameters) {}

    // Reads the parameters anew on each call, so a change applies from the next shape on. It runs
    // concurrently from ConvertParts and only reads the members; the parameter record has no lock
    // and must not be changed meanwhile.
    TopoDS_Shape Convert (const TopoDS_Shape& theShape) const
    {
        if (theShape.IsNull()) {
            return theShape;
        }
        const ModelAlgo_BSplineConverterParameters& aP = myParameters;
        Handle (ShapeCustom_RestrictionParameters) aSwitches = new ShapeCustom_RestrictionParameters();
        // One flag drives all nine surface kinds, planes included; 3D curves and the 2D curves on
        // faces have a flag each.
        aSwitches->ConvertPlane()           = aP.ProcessSurfaces();
        aSwitches->ConvertCylindricalSurf() = aP.ProcessSurfaces();
        aSwitches->ConvertConicalSurf()     = aP.ProcessSurfaces();
        aSwitches->ConvertSphericalSurf()   = aP.ProcessSurfaces();
        aSwitches->ConvertToroidalSurf()    = aP.ProcessSurfaces();
        aSwitches->ConvertBezierSurf()      = aP.ProcessSurfaces();
        aSwitches->ConvertRevolutionSurf()  = aP.ProcessSurfaces();
        aSwitches->ConvertExtrusionSurf()   = aP.ProcessSurfaces();
        aSwitches->ConvertOffsetSurf()      = aP.ProcessSurfaces();
        aSwitches->ConvertCurve3d()         = aP.ProcessCurves();
        aSwitches->ConvertOffsetCurv3d()    = aP.ProcessCurves();
        aSwitches->ConvertCurve2d()         = aP.ProcessCurves2d();
        aSwitches->ConvertOffsetCurv2d()    = aP.ProcessCurves2d();
        // MaxTolerance bounds the 3D approximation only, the 2D one uses the fixed 1e-6. C1
        // continuity is asked for in both. The false before aSwitches means that rational splines
        // are not turned into polynomial ones just for being rational.
        const TopoDS_Shape aResult =
            ShapeCustom::BSplineRestriction (theShape, aP.MaxTolerance(), 1e-6, aP.MaxDegree(), aP.MaxNumOfSpans(),
                                             GeomAbs_C1, GeomAbs_C1,
                                             aP.PriorityConstraint() == ModelAlgo_BSplineConverterParameters::Degree,
                                             false, aSwitches);
        // The 3D and 2D curves of an edge are approximated apart, and the
        // edge keeps its old tolerance even where they now drift apart by
        // more: edges are made same-parameter again, their tolerances raised
        // where needed, so that the result is a valid B-rep.
        ShapeFix::SameParameter (aResult, false);
        // A TopoDS_Shape is a handle on shared topology, so the edges repaired above are already
        // part of aResult although it is const.
        return aResult;
    }

    //! Every distinct part's bodies get their converted geometry.
    template <typename TRoot>
    void ConvertParts (const TRoot& theRoot) const
    {
        // A part used in several places must be listed once, or two tasks could replace the
        // geometry of the same bodies at the same time.
        ModelG_WriterHelper::NamedPartList aParts;
        ModelG_WriterHelper::AccumulateParts (theRoot, ModelData_SceneGraphElementAnyFilter(), aParts, true);
        const bool aParallel = Base_Settings::Default()->BoolValue (Base_Settings::Common_ConcurrentMode, true);
        ForEach (aParts.size(), aParallel, [&] (size_t thePart) {
            const ModelData_BRepRepresentation aRep = aParts[thePart].first.BRepRepresentation();
            if (aRep.IsNull()) {
                // Leaves only this part's call; the loop goes on with the other parts.
                return;
            }
            // The inner ForEach returns only when all bodies are done, so aRep and this reference
            // outlive the tasks using them.
            const ModelData_BodyList& aBodies = aRep.Get();
            ForEach (aBodies.Size(), aParallel, [&] (size_t theBody) {
                const ModelData_Body& aBody = aBodies.Element (theBody);
                // The body object stays where it is; only its geometry changes.
                aBody.Impl()->SetShape (Convert (aBody));
            });
        });
    }

    // Calls theFunction once per index and returns after the last call. In parallel mode the order
    // is undefined, so a call may write only to what belongs to its own index.
    template <typename TFunction>
    static void ForEach (size_t theCount, bool theParallel, const TFunction& theFunction)
    {
        // A single item runs on the calling thread. For one part with 8 bodies the outer loop is
        // plain and the inner one still spreads the 8 bodies over threads.
        if (theParallel && theCount > 1) {
            tbb::parallel_for (tbb::blocked_range<size_t> (0, theCount, 1), [&] (const tbb::blocked_range<size_t>& theRange) {
                for (size_t i = theRange.begin(); i != theRange.end(); ++i) {
                    theFunction (i);
                }
            });
        } else {
            for (size_t i = 0; i < theCount; ++i) {
                theFunction (i);
            }
        }
    }

    ModelAlgo_BSplineConverterParameters myParameters;
};

} // namespace internal

// The temporary parameter object may go at once, since the copy kept in the implementation holds
// the same record.
ModelAlgo_BSplineConverter::ModelAlgo_BSplineConverter()
    : myImpl (std::make_shared<internal::ModelAlgo_BSplineConverterImpl> (ModelAlgo_BSplineConverterParameters()))
{
}

ModelAlgo_BSplineConverter::ModelAlgo_BSplineConverter (const ModelAlgo_BSplineConverterParameters& theParameters)
    : myImpl (std::make_shared<internal::ModelAlgo_BSplineConverterImpl> (theParameters))
{
}

ModelAlgo_BSplineConverterParameters& ModelAlgo_BSplineConverter::Parameters()             { return myImpl->myParameters; }
const ModelAlgo_BSplineConverterParameters& ModelAlgo_BSplineConverter::Parameters() const { return myImpl->myParameters; }

// Switches to the record behind theParameters instead of copying values: later changes to the
// former record have no effect, and converters copied from this one switch too.
void ModelAlgo_BSplineConverter::SetParameters (const ModelAlgo_BSplineConverterParameters& theParameters)
{
    myImpl->myParameters = theParameters;
}

// A null shape is replaced by an empty kernel shape before the cast, and Convert hands it back
// unconverted.
ModelData_Shape ModelAlgo_BSplineConverter::Perform (const ModelData_Shape& theShape) const
{
    return ModelData_ShapeFactory::Create (myImpl->Convert (theShape.IsNull() ? TopoDS_Shape() : static_cast<const TopoDS_Shape&> (theShape)));
}

void ModelAlgo_BSplineConverter::Perform (const ModelData_Model& theModel) const
{
    myImpl->ConvertParts (theModel);
}

void ModelAlgo_BSplineConverter::Perform (const ModelData_SceneGraphElement& theElement) const
{
    myImpl->ConvertParts (theElement);
}

} // namespace velto
