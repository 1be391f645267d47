#ifndef _STEPModelWG_ProductConversionResult_HeaderFile
#define _STEPModelWG_ProductConversionResult_HeaderFile

#include <STEPModelWG_BaseConversionResult.hxx>
#include <STEPSchema_ProductDefinition.hxx>
#include <STEPSchema_ShapeRepresentation.hxx>

#include <memory>

namespace velto {
namespace internal {

class STEPModelWG_ExternalReference;

//! A part or an assembly: its product definition and its main shape
//! representation, to which instances refer.
class STEPModelWG_ProductConversionResult : public STEPModelWG_BaseConversionResult
{
public:
    boost::intrusive_ptr<STEPSchema_ProductDefinition>   ProductDefinition;
    boost::intrusive_ptr<STEPSchema_ShapeRepresentation> ShapeRepresentation;
    std::shared_ptr<STEPModelWG_ExternalReference>       ExternalReference; //!< set for a product in a file of its own
};

} // namespace internal
} // namespace velto

#endif
