#ifndef _STEPModelWG_InstanceConversionResult_HeaderFile
#define _STEPModelWG_InstanceConversionResult_HeaderFile

#include <STEPModelWG_BaseConversionResult.hxx>
#include <STEPSchema_CombinedShapeRepresentationRelationship.hxx>
#include <STEPSchema_NextAssemblyUsageOccurrence.hxx>

namespace velto {
namespace internal {

//! An instance: its occurrence and the placed relationship of its child's
//! shape to its parent's, both linked by the structure walk.
class STEPModelWG_InstanceConversionResult : public STEPModelWG_BaseConversionResult
{
public:
    boost::intrusive_ptr<STEPSchema_NextAssemblyUsageOccurrence>            Occurrence;
    boost::intrusive_ptr<STEPSchema_CombinedShapeRepresentationRelationship> Relationship;
};

} // namespace internal
} // namespace velto

#endif
