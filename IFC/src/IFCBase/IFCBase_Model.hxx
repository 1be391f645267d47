#ifndef _IFCBase_Model_HeaderFile
#define _IFCBase_Model_HeaderFile

#include <P21Base_Model.hxx>

namespace velto {
namespace internal {

//! The data section of one IFC file: instance numbers and IFC entities.
class VELTO_EXPORT IFCBase_Model : public P21Base_Model
{
public:
    using P21Base_Model::P21Base_Model;

    //! Whether theEntity is a connected face set (a closed or open shell
    //! included): the roots of the model's B-rep graphs.
    bool IsRoot (const P21Schema_BaseEntity& theEntity) const;
};

} // namespace internal
} // namespace velto

#endif
