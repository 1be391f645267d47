#ifndef _STEPModelWG_BaseConversionResult_HeaderFile
#define _STEPModelWG_BaseConversionResult_HeaderFile

#include <STEPSchema_BaseEntity.hxx>

#include <vector>

namespace velto {
namespace internal {

//! What one scene-graph element brings into the file that holds it: its
//! root entities; the model builder reaches the rest from them.
class STEPModelWG_BaseConversionResult
{
public:
    typedef std::vector<boost::intrusive_ptr<STEPSchema_BaseEntity>> EntityList;

    virtual ~STEPModelWG_BaseConversionResult() {}

    EntityList Entities;
};

} // namespace internal
} // namespace velto

#endif
