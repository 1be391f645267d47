#ifndef _RhinoModelG_BRepRepresentationProvider_HeaderFile
#define _RhinoModelG_BRepRepresentationProvider_HeaderFile

#include <RhinoBase_Model.hxx>
#include <Rhino_ReaderParameters.hxx>

#include <ModelData_BRepRepresentationImpl.hxx>

#include <memory>

namespace velto {
namespace internal {

class Base_ConversionErrors;

//! Converts one object of a 3dm file when its part's B-rep is first
//! needed: a B-rep or extrusion into a body (a solid when closed), a
//! curve into a wire, a surface into a sheet; healed, in millimetres.
class VELTO_EXPORT RhinoModelG_BRepRepresentationProvider : public ModelData_BRepRepresentationImpl::Provider
{
public:
    RhinoModelG_BRepRepresentationProvider (const RhinoBase_ObjectPtr&    theObject,
                                            double                        theScale,
                                            const Rhino_ReaderParameters& theParameters,
                                            size_t                        theFileSize = 0);
    ~RhinoModelG_BRepRepresentationProvider() override;

    using ModelData_BRepRepresentationImpl::Provider::Feed;

    //! Adds the body; an object whose geometry does not convert leaves the
    //! representation empty (logged). A cancelled status throws, so that
    //! the representation stays unfilled.
    void Feed (ModelData_BRepRepresentation& theRep, velto::Base_ProgressStatus& theStatus) const override;

    //! The healed shape of the object (null when it does not convert). What
    //! its B-rep loses is logged as an ERROR, kept in theErrors too when
    //! given (the record of the representation it feeds).
    static TopoDS_Shape Convert (const RhinoBase_Object& theObject, double theScale, bool theReadPCurves,
                                 Base_ProgressStatus& theStatus, size_t theFileSize = 0,
                                 Base_ConversionErrors* theErrors = nullptr);

private:
    RhinoBase_ObjectPtr    myObject;
    double                 myScale;
    Rhino_ReaderParameters myParameters;
    size_t                 myFileSize;
};

} // namespace internal
} // namespace velto

#endif
