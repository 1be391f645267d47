#ifndef _IFC_Writer_Private_HeaderFile
#define _IFC_Writer_Private_HeaderFile

#include <Base_Writer_Private.hxx>
#include <IFC_WriterParameters.hxx>

#include <memory>

namespace velto {
namespace internal {

class IFCWG_ModelBuilder;

//! The IFC writer's side of the common writer. A successful transfer keeps
//! the model builder, and through it every converted entity, until the
//! next successful transfer; each write numbers a fresh model from it.
class VELTO_EXPORT IFC_Writer_Private : public Base_Writer_Private
{
public:
    IFC_Writer_Private();
    ~IFC_Writer_Private() override;

    //! False when not every listed part got its own entry; the result of
    //! the last successful transfer then stays.
    bool Transfer (const ModelData_Model& theModel, const ModelData_SceneGraphElementFilter& theFilter) override;

    //! False without a successful transfer (nothing is created then) or
    //! when the file cannot be written (no partial file stays).
    bool WriteFile (const Base_UTF16String& thePath) override;

    //! False, with nothing written, without a successful transfer or on a
    //! failed stream.
    bool WriteFile (std::ostream& theStream) override;

    const IFC_WriterParameters& Parameters() const { return myParameters; }
    IFC_WriterParameters&       Parameters() { return myParameters; }

    const std::shared_ptr<IFCWG_ModelBuilder>& ModelBuilder() const { return myModelBuilder; }

private:
    std::shared_ptr<IFCWG_ModelBuilder> myModelBuilder;
    IFC_WriterParameters                myParameters;
};

} // namespace internal
} // namespace velto

#endif
