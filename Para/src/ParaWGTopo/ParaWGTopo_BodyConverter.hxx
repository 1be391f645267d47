#ifndef _ParaWGTopo_BodyConverter_HeaderFile
#define _ParaWGTopo_BodyConverter_HeaderFile

#include <Base_LostFaces.hxx>
#include <Base_ProgressStatus.hxx>
#include <Base_RWInfo.hxx>

#include <Standard_Handle.hxx>
#include <TCollection_ExtendedString.hxx>
#include <TopoDS_Edge.hxx>

#include <memory>
#include <string>
#include <vector>

namespace velto {
class ModelData_Body;

namespace internal {

class BODY;
class Base_GeneratorV2;
class ParaWGTopo_GeneratorContext;

//! One kernel body into one XT BODY with its regions and shells, linked and
//! with attributes; node identifiers come later, per model.
class VELTO_EXPORT ParaWGTopo_BodyConverter
{
public:
    //! A face of the body that the written BODY does not hold: its index
    //! among the body's faces (from 1) and why it was left out.
    typedef Base_LostFaces::Face LostFace;

    //! With a generator of its own, named theName. A body whose conversion
    //! throws gets no node; the failure is recorded on its shape. When
    //! theLostFaces is given, it receives the faces left out; when
    //! theCurveless is, the edges written without their curve (bounded by
    //! their face-side curves alone, which readers keep as written). When
    //! theFailure is given, it receives why a body got no node, for the
    //! caller to name the body; the failure is then not recorded on it.
    static void Convert (const ModelData_Body&                               theBody,
                         const TCollection_ExtendedString&                   theName,
                         const std::shared_ptr<ParaWGTopo_GeneratorContext>& theContext,
                         const std::shared_ptr<Base_RWInfo>&                 theRWInfo,
                         Base_ProgressStatus&                                theStatus,
                         opencascade::handle<BODY>&                          theResult,
                         std::vector<LostFace>*                              theLostFaces = nullptr,
                         std::vector<TopoDS_Edge>*                           theCurveless = nullptr,
                         std::string*                                        theFailure   = nullptr);

    //! A null body leaves theResult; otherwise it receives the new BODY, also
    //! when nothing could be converted into it.
    static void Convert (const ModelData_Body& theBody, opencascade::handle<BODY>& theResult, Base_GeneratorV2* theGenerator);
};

} // namespace internal
} // namespace velto

#endif
