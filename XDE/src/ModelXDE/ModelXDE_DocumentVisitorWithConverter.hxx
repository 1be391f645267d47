#ifndef _ModelXDE_DocumentVisitorWithConverter_HeaderFile
#define _ModelXDE_DocumentVisitorWithConverter_HeaderFile

#include <BaseXDE_DocumentVisitorApplier.hxx>
#include <BaseXDE_LabelHash.hxx>
#include <ModelXDE_DocumentConverter.hxx>

#include <NCollection_StdAllocator.hxx>

#include <unordered_map>

namespace velto {
namespace internal {

//! Walks a document and makes one element per label through the converter:
//! a label met again gives the element made the first time, so shared parts
//! and sub-assemblies stay shared, and the components of an assembly are
//! walked only the first time.
class VELTO_EXPORT ModelXDE_DocumentVisitorWithConverter : public BaseXDE_DocumentVisitorApplier::ShapeVisitor
{
public:
    explicit ModelXDE_DocumentVisitorWithConverter (ModelXDE_DocumentConverter& theConverter);
    ~ModelXDE_DocumentVisitorWithConverter();

    void VisitPart (const TDF_Label& theLabel) override;
    bool VisitAssemblyEnter (const TDF_Label& theLabel) override;
    void VisitAssemblyLeave (const TDF_Label& theLabel) override;
    bool VisitAssemblyComponentEnter (const TDF_Label& theLabel) override;
    void VisitAssemblyComponentLeave (const TDF_Label& theLabel) override;
    bool VisitInstanceEnter (const TDF_Label& theLabel) override;
    void VisitInstanceLeave (const TDF_Label& theLabel) override;

private:
    typedef ModelXDE_DocumentConverter::TargetHandle TargetHandle;

    //! The element of the label, made by the converter the first time.
    template <typename Kind>
    TargetHandle Find (const TDF_Label& theLabel, bool& theIsNew);

    typedef std::unordered_map<TDF_Label, TargetHandle, BaseXDE_LabelHash, BaseXDE_LabelEqual,
                               NCollection_StdAllocator<std::pair<const TDF_Label, TargetHandle> > >
        TargetMap;

    TargetMap                   myTargets;
    ModelXDE_DocumentConverter& myConverter;
};

} // namespace internal
} // namespace velto

#endif
