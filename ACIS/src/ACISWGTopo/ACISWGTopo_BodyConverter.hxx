#ifndef _ACISWGTopo_BodyConverter_HeaderFile
#define _ACISWGTopo_BodyConverter_HeaderFile

#include <Base_LostFaces.hxx>
#include <Base_Macro.hxx>

#include <Standard_Handle.hxx>
#include <TCollection_ExtendedString.hxx>

#include <memory>
#include <string>
#include <vector>

namespace velto {
class Base_ProgressStatus;
class ModelData_Body;

namespace internal {

class ACISTopo_Body;
class ACISTopo_Face;
class ACISWGTopo_GeneratorContext;
class Base_GeneratorV2;
class Base_RWInfo;

//! One kernel body into one ACIS body of the matching kind (acorn,
//! wireframe, sheet or solid) with the body's own attributes.
class VELTO_EXPORT ACISWGTopo_BodyConverter
{
public:
    //! A face of the body that the written body does not hold: its index
    //! among the body's faces (from 1) and why it was left out.
    typedef Base_LostFaces::Face LostFace;

    //! With a generator of the body's own, whose messages carry theName.
    //! When theLostFaces is given, it receives the faces left out; when
    //! theWrittenFaces is, the written face of each face of the body, in
    //! the order of the lost faces' indices (null where it is left out). A body
    //! whose conversion throws gets no result; theFailure, when given,
    //! receives why, for the caller to name the body; otherwise the failure
    //! is recorded on its shape. A solid with inner faces on its closed
    //! shells is written as a lump of these and a sheet lump per sheet of
    //! the rest (`ModelG_WriterHelper::PartSolid`); theNbParted, when
    //! given, receives the edges that no longer join its faces.
    static void Convert (const ModelData_Body&                               theBody,
                         const TCollection_ExtendedString&                   theName,
                         const std::shared_ptr<Base_RWInfo>&                 theRWInfo,
                         const std::shared_ptr<ACISWGTopo_GeneratorContext>& theContext,
                         Base_ProgressStatus&                                theStatus,
                         opencascade::handle<ACISTopo_Body>&                 theResult,
                         std::vector<LostFace>*                              theLostFaces = nullptr,
                         std::string*                                        theFailure   = nullptr,
                         std::vector<opencascade::handle<ACISTopo_Face>>*    theWrittenFaces = nullptr,
                         size_t*                                             theNbParted     = nullptr);

    static void Convert (const ModelData_Body& theBody, opencascade::handle<ACISTopo_Body>& theResult, Base_GeneratorV2* theGenerator,
                         size_t* theNbParted = nullptr);
};

} // namespace internal
} // namespace velto

#endif
