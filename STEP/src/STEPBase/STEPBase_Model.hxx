#ifndef _STEPBase_Model_HeaderFile
#define _STEPBase_Model_HeaderFile

#include <P21Base_Model.hxx>

#include <memory>

namespace velto {
namespace internal {

class P21RM_UnknownTypes;

//! The data section of one STEP file: instance numbers and STEP entities.
class VELTO_EXPORT STEPBase_Model : public P21Base_Model
{
public:
    using P21Base_Model::P21Base_Model;

public:
    //! The types the read met without a reader, and which known records name
    //! records of those types (P21RM_UnknownTypes::KeptReferences): a body a
    //! product loses so is told by them. Null when the read did not keep them.
    std::shared_ptr<const P21RM_UnknownTypes> myUnknownTypes;
};

} // namespace internal
} // namespace velto

#endif
