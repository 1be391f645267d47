#ifndef _ParaWGTopo_ShapeDriverHelper_HeaderFile
#define _ParaWGTopo_ShapeDriverHelper_HeaderFile

#include <Base_Binder.hxx>
#include <ModelData_Shape.hxx>
#include <ParaBase_Entity.hxx>

#include <Message_Gravity.hxx>
#include <TopoDS_Shape.hxx>

#include <boost/intrusive_ptr.hpp>

namespace velto {
class ModelData_Color;

namespace internal {

class Base_GeneratorV2;

//! What the writer's topology drivers and the body converter share.
class VELTO_EXPORT ParaWGTopo_ShapeDriverHelper
{
public:
    //! Numbers the nodes reachable from theRoot that have no identifier yet,
    //! after the largest met; returns the last identifier given or met.
    static int AssignNodeIds (const opencascade::handle<ParaBase_Entity>& theRoot);

    //! Whether a tolerance in kernel units is below half the XT linear
    //! resolution 1e-8 (metres) for the length coefficient.
    static bool IsAccurate (double theTolerance, double theCoef) { return theCoef * 0.5 * 1e-8 > theTolerance; }

    //! The XT tolerance of a vertex or an edge that is not accurate.
    static double XTTolerance (double theTolerance, double theCoef)
    {
        const double aValue = theTolerance / theCoef;
        return aValue > 5e-9 ? aValue : 5e-9;
    }

    //! The shape's name and colour in the representation of the generator's
    //! context as attributes of theNode (colours of wires on their edges, of
    //! shells, solids and bodies on their faces). theOwner, when not null,
    //! is the shape of the representation whose name and colour theShape
    //! carries: that of a body theShape is a piece of.
    static void ConvertAttributes (const ModelData_Shape&                         theShape,
                                   const opencascade::handle<Standard_Transient>& theNode,
                                   Base_GeneratorV2*                              theGenerator,
                                   const ModelData_Shape&                         theOwner = ModelData_Shape());

    //! A colour attribute and, when alpha is not 1, a translucency attribute.
    static void PutColor (const ModelData_Color& theColor, const opencascade::handle<ParaBase_Entity>& theNode,
                          Base_GeneratorV2* theGenerator);

    //! Converts a sub-shape through the generator (memoised); true when a
    //! node came back.
    static bool PasteChild (Base_GeneratorV2*                        theGenerator,
                            const TopoDS_Shape&                      theSource,
                            opencascade::handle<Standard_Transient>& theResult,
                            boost::intrusive_ptr<Base_Binder>&       theBinder);

    //! Records the message on the source, counted in the job's information
    //! record for Fail and Warning; theIndex >= 0 fills the "%d".
    static void Report (Base_GeneratorV2* theGenerator, const TopoDS_Shape& theSource, Message_Gravity theGravity,
                        const char* theText, int theIndex = -1);

    //! A warning that belongs to no shape: counted and logged, held by a new
    //! placeholder object.
    static void ReportLoose (Base_GeneratorV2* theGenerator, const char* theText);

    //! The lock of a binder; a spare lock for a null binder.
    static Base_Binder::Mutex& MutexOf (const boost::intrusive_ptr<Base_Binder>& theBinder);
};

} // namespace internal
} // namespace velto

#endif
