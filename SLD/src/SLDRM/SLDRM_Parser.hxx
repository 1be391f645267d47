#ifndef _SLDRM_Parser_HeaderFile
#define _SLDRM_Parser_HeaderFile

#include <SLDBase_Model.hxx>
#include <SLDRM_BaseDriver.hxx>

#include <istream>
#include <memory>
#include <string>
#include <vector>

namespace velto {
namespace internal {

class SLDUtils_Storage;

//! Reads the product structure of an assembly container into a document
//! model: the component tree (files, models, references and the root),
//! the name replacements and the path replacements. Entities are made and
//! registered in a first pass over the tree and filled in a second, so a
//! link may name an element that comes later.
class VELTO_EXPORT SLDRM_Parser
{
public:
    //! The element the second pass fills, with the entity's id and driver;
    //! the element lives in the document being read.
    struct LazyData
    {
        const SLDRM_Tree*                 myElement;
        unsigned long                     myId;
        std::shared_ptr<SLDRM_BaseDriver> myDriver;
    };
    typedef std::vector<LazyData> QueueType;

    SLDRM_Parser (const std::shared_ptr<SLDBase_Model>& theModel, const std::unique_ptr<SLDUtils_Storage>* theStorage);

    //! False when the component tree is missing or its XML cannot be read
    //! (the replacements are read all the same in the second case). A
    //! missing required attribute, or a value that does not convert, raises
    //! std::runtime_error with a sentence naming the attribute and its text.
    bool Parse();

    bool ParseProductStructure (std::istream& theXml);
    bool ParseHeader (const SLDRM_Tree& theHeader, QueueType& theQueue);
    bool ParseModels (const SLDRM_Tree& theModelList, QueueType& theQueue);
    bool ParseEntity (const std::string& theName, const SLDRM_Tree& theElement, QueueType& theQueue);
    void ParseNameReplaces (std::istream& theXml);

    //! Makes the process-wide driver table; SLDBase_Helper::InitStatic
    //! calls it once.
    static void FillDrivers();

    //! The driver of an element name; null when there is none.
    static std::shared_ptr<SLDRM_BaseDriver> GetDriver (const std::string& theName);

private:
    std::shared_ptr<SLDBase_Model>           myModel;
    const std::unique_ptr<SLDUtils_Storage>* myStorage;
};

} // namespace internal
} // namespace velto

#endif
