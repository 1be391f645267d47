#ifndef _Base_Reader_HeaderFile
#define _Base_Reader_HeaderFile

#include <Base_ProgressStatus.hxx>
#include <Base_StreamProviderFactory.hxx>
#include <Base_UTF16String.hxx>

#include <istream>
#include <memory>

class TopoDS_Shape;

namespace velto {
class ModelData_Model;

namespace internal {
class Base_Reader_Private;
}

//! Base of every format's public reader: ReadFile parses the file, then
//! Transfer builds the model (or one kernel shape). Each step is timed,
//! silences standard output and applies the kit's exception policy.
class VELTO_EXPORT Base_Reader
{
public:
    //! Takes ownership of the format's private reader.
    explicit Base_Reader (internal::Base_Reader_Private* thePrivate);
    ~Base_Reader();

    Base_ProgressStatus& ProgressStatus() const;

    bool ReadFile (const Base_UTF16String& thePath);
    bool ReadFile (std::istream& theStream);
    bool ReadFile (const std::shared_ptr<Base_StreamProviderFactory<std::istream> >& theFactory,
                   const Base_UTF16String&                                            theName);

    bool Transfer (ModelData_Model& theModel);
    bool Transfer (TopoDS_Shape& theShape);

    const std::shared_ptr<internal::Base_Reader_Private>& Private() const { return myPrivate; }

private:
    std::shared_ptr<internal::Base_Reader_Private> myPrivate;
};

} // namespace velto

#endif
