#ifndef _STEPBase_Model_HeaderFile
#define _STEPBase_Model_HeaderFile

#include <P21Base_Model.hxx>

namespace velto {
namespace internal {

//! The data section of one STEP file: instance numbers and STEP entities.
class VELTO_EXPORT STEPBase_Model : public P21Base_Model
{
public:
    using P21Base_Model::P21Base_Model;
};

} // namespace internal
} // namespace velto

#endif
