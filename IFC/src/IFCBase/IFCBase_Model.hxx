#ifndef _IFCBase_Model_HeaderFile
#define _IFCBase_Model_HeaderFile

#include <P21Base_Model.hxx>

#include <memory>
#include <string>

namespace velto {
namespace internal {

class P21RM_UnknownTypes;

//! The data section of one IFC file: instance numbers and IFC entities.
class VELTO_EXPORT IFCBase_Model : public P21Base_Model
{
public:
    using P21Base_Model::P21Base_Model;

    //! Whether theEntity is a connected face set (a closed or open shell
    //! included): the roots of the model's B-rep graphs.
    bool IsRoot (const P21Schema_BaseEntity& theEntity) const;

public:
    //! The records the read skipped for their types, and which of them the
    //! model's records name (P21RM_UnknownTypes::SkippedReferences): what a
    //! product loses is told by them. Null when the read did not keep them.
    std::shared_ptr<const P21RM_UnknownTypes> mySkipped;
    //! The schema the file's header names when it is another than IFC2X3
    //! ("IFC4"), else empty: the file is read as IFC2X3 whatever it names.
    std::string myOtherSchema;
};

} // namespace internal
} // namespace velto

#endif
