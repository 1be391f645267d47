#ifndef _Base_Writer_HeaderFile
#define _Base_Writer_HeaderFile

#include <Base_ProgressStatus.hxx>
#include <Base_UTF16String.hxx>

#include <memory>
#include <ostream>

class TopoDS_Shape;

namespace velto {
class ModelData_Model;

namespace internal {
class Base_Writer_Private;
}

//! Base of every format's public writer: Transfer converts the model (or
//! one kernel shape) into the format's entities, WriteFile formats them.
class VELTO_EXPORT Base_Writer
{
public:
    //! Takes ownership of the format's private writer.
    explicit Base_Writer (internal::Base_Writer_Private* thePrivate);
    ~Base_Writer();

    Base_ProgressStatus& ProgressStatus() const;

    bool Transfer (const ModelData_Model& theModel);
    bool Transfer (const TopoDS_Shape& theShape);

    bool WriteFile (const Base_UTF16String& thePath);
    bool WriteFile (std::ostream& theStream);

    const std::shared_ptr<internal::Base_Writer_Private>& Private() const { return myPrivate; }

private:
    std::shared_ptr<internal::Base_Writer_Private> myPrivate;
};

} // namespace velto

#endif
