#ifndef _STEPModelG_ProductStructureVisitor_HeaderFile
#define _STEPModelG_ProductStructureVisitor_HeaderFile

#include <STEPModelG_StructuredModel.hxx>
#include <STEP_ReaderParameters.hxx>

#include <Base_UTF16String.hxx>

#include <deque>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace velto {
namespace internal {

//! The walk of the product structure of a file and of the files its
//! external references name: a product held in another STEP file is
//! replaced by that file's products. Subclasses decide what to do with each
//! product and occurrence.
class VELTO_EXPORT STEPModelG_ProductStructureVisitor
{
public:
    STEPModelG_ProductStructureVisitor (const Base_UTF16String&                            theFileDirectory,
                                        const STEP_ReaderParameters&                       theParameters,
                                        const std::shared_ptr<STEPModelG_StructuredModel>& theModel);
    virtual ~STEPModelG_ProductStructureVisitor();

    bool VisitEnter (const STEPSchema_ProductDefinition& theProduct);
    void VisitLeave (const STEPSchema_ProductDefinition& theProduct);
    bool VisitEnter (const STEPSchema_NextAssemblyUsageOccurrence& theOccurrence) { return DoVisitEnter (theOccurrence); }
    void VisitLeave (const STEPSchema_NextAssemblyUsageOccurrence& theOccurrence) { DoVisitLeave (theOccurrence); }

    //! The file the walk starts in: an external reference back to it is
    //! refused like any other circle.
    void SetFilePath (const Base_UTF16String& thePath);

    //! Walks the product's external file where the product stands; false
    //! when it has none or the file cannot be used.
    bool TryExternalReference (const STEPSchema_ProductDefinition& theProduct);

    //! The model on top (the file's own after a walk), then those of the
    //! external files in the order they were first read.
    std::vector<std::shared_ptr<STEPModelG_StructuredModel>> Models() const;

    //! The path of an external file name, or empty (with a warning) when the
    //! name is not a plain file name in the folder or not a regular file.
    static Base_UTF16String ExternalFilePath (const Base_UTF16String& theDirectory, const Base_UTF16String& theName);

protected:
    //! Within DoVisitEnter of a product: the name it is placed under, when
    //! it is the one root of an external file and stands for a product of
    //! the file naming that file; else empty, and the product's own name holds.
    const Base_UTF16String& PlacedName() const { return myPlacedName; }

    virtual bool DoVisitEnter (const STEPSchema_ProductDefinition& theProduct)                = 0;
    virtual void DoVisitLeave (const STEPSchema_ProductDefinition& theProduct)                = 0;
    virtual bool DoVisitEnter (const STEPSchema_NextAssemblyUsageOccurrence& theOccurrence)   = 0;
    virtual void DoVisitLeave (const STEPSchema_NextAssemblyUsageOccurrence& theOccurrence)   = 0;

    const std::shared_ptr<STEPModelG_StructuredModel>& CurrentModel() const { return myModelStack.back(); }

private:
    bool TryExternalReference (const STEPSchema_ProductDefinition& theProduct, const Base_UTF16String& thePlacedName);

private:
    Base_UTF16String                                                                   myFileDirectory;
    Base_UTF16String                                                                   myPendingName;
    Base_UTF16String                                                                   myPlacedName;
    std::string                                                                        myCanonicalFile;
    STEP_ReaderParameters                                                              myParameters;
    std::vector<std::pair<std::string, std::shared_ptr<STEPModelG_StructuredModel>>>   myExternalModels;
    std::deque<std::shared_ptr<STEPModelG_StructuredModel>>                            myModelStack;
    std::unordered_multiset<const STEPSchema_ProductDefinition*>                       myExternalProducts;
};

} // namespace internal
} // namespace velto

#endif
