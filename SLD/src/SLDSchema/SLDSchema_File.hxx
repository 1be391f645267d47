#ifndef _SLDSchema_File_HeaderFile
#define _SLDSchema_File_HeaderFile

#include <SLDSchema_BaseEntity.hxx>

#include <string>

namespace velto {
namespace internal {

//! A document file that models refer to.
class VELTO_EXPORT SLDSchema_File : public SLDSchema_BaseEntity
{
public:
    ~SLDSchema_File() override;

    //! Enters and leaves: a file has no children.
    void Accept (SLDBase_EntityVisitor& theVisitor) override;

    std::string documentType; //!< "swDocType" as it stands ("PART" for a part read on its own)
    std::string path;         //!< "swPath": the full path on the machine that saved the assembly
};

} // namespace internal
} // namespace velto

#endif
