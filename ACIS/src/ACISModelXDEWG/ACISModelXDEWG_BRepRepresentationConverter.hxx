#ifndef _ACISModelXDEWG_BRepRepresentationConverter_HeaderFile
#define _ACISModelXDEWG_BRepRepresentationConverter_HeaderFile

#include <Base_Macro.hxx>

#include <Standard_Handle.hxx>
#include <TCollection_ExtendedString.hxx>

#include <memory>

class Standard_Transient;

namespace velto {
class Base_ProgressStatus;
class ModelData_BRepRepresentation;

namespace internal {

class ACISWGTopo_GeneratorContext;
class Base_RWInfo;

//! The bodies of one B-rep representation into ACIS bodies, in parallel
//! when allowed.
class VELTO_EXPORT ACISModelXDEWG_BRepRepresentationConverter
{
public:
    //! theResult: untouched for no body, the ACIS body for one, a
    //! TColStd_HArray1OfTransient (1..n, in list order) for several.
    //! theFirstBody: the bodies the file holds before those of the part's
    //! first placement, which the messages number on from (each placement
    //! of a part is a body of the file of its own, and two parts can go by
    //! one name).
    static void Convert (const ModelData_BRepRepresentation&                 theRepresentation,
                         const TCollection_ExtendedString&                   theName,
                         const std::shared_ptr<Base_RWInfo>&                 theRWInfo,
                         const std::shared_ptr<ACISWGTopo_GeneratorContext>& theContext,
                         Base_ProgressStatus&                                theStatus,
                         opencascade::handle<Standard_Transient>&            theResult,
                         size_t                                              theFirstBody = 0);
};

} // namespace internal
} // namespace velto

#endif
