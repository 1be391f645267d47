#ifndef _ParaSchemaTest_HeaderFile
#define _ParaSchemaTest_HeaderFile

// Helpers of the node-type tests: one node written and read through the
// drivers of a version, and a pool of nodes for sample references.

#include <ParaTest.hxx>
#include <ParaSchemaTest_Samples.hxx>

#include <ParaBase_DataParser.hxx>
#include <ParaBase_SchemaDriver.hxx>
#include <ParaBase_SchemaDriverTable.hxx>
#include <ParaBase_WMDriver.hxx>

#include <cstdlib>
#include <fstream>
#include <map>
#include <tuple>
#include <type_traits>
#include <vector>

namespace ParaSchemaTest {

//! Nodes for sample references, with tags from 1000 on.
class Pool
{
public:
    opencascade::handle<ParaBase_Entity> operator() (int theIndex)
    {
        while (static_cast<int> (myNodes.size()) <= theIndex) {
            opencascade::handle<ParaBase_Entity> aNode = new CHAR_VALUES();
            aNode->SetTag (1000 + static_cast<int> (myNodes.size()));
            myNodes.push_back (aNode);
        }
        return myNodes[static_cast<size_t> (theIndex)];
    }

private:
    std::vector<opencascade::handle<ParaBase_Entity> > myNodes;
};

//! A sample node of the type with every member set, tag theTag.
inline opencascade::handle<ParaBase_Entity> Sample (const TypeInfo& theType, Pool& thePool, int theTag = 7)
{
    opencascade::handle<ParaBase_Entity> aNode = theType.New();
    Fill                                 aFill;
    aFill.Pool = [&thePool] (int k) { return thePool (k); };
    theType.FillSample (*aNode, aFill);
    aNode->SetTag (theTag);
    return aNode;
}

inline std::unique_ptr<ParaBase::DataFormatter> Formatter (bool theIsText)
{
    if (theIsText) {
        return std::unique_ptr<ParaBase::DataFormatter> (new ParaBase::TextDataFormatter());
    }
    return std::unique_ptr<ParaBase::DataFormatter> (new ParaBase::NeutralBinaryDataFormatter());
}

inline std::unique_ptr<ParaBase::DataParser> DataParserOf (bool theIsText, int theVersion)
{
    std::unique_ptr<ParaBase::DataParser> aParser;
    if (theIsText) {
        aParser.reset (new ParaBase::TextDataParser());
    } else {
        aParser.reset (new ParaBase::BinaryDataParser (true));
    }
    aParser->SetSchemaId (theVersion);
    return aParser;
}

//! The record the writer driver writes for the node at the version.
inline std::string Record (const opencascade::handle<ParaBase_WMDriver>& theDriver,
                           const opencascade::handle<ParaBase_Entity>& theNode, int theVersion, bool theIsText)
{
    std::unique_ptr<ParaBase::DataFormatter> aFormatter = Formatter (theIsText);
    Base_StreamBuffer                        aBuffer;
    theDriver->Paste (theNode, *aFormatter, aBuffer, theVersion);
    return ParaTest::Bytes (aBuffer);
}

//! The record read back with the reader driver; null when the stream failed
//! or was not read to its end.
inline opencascade::handle<ParaBase_Entity> ReadRecord (const boost::intrusive_ptr<ParaBase_RMDriver>& theDriver,
                                                        const std::string& theRecord, int theVersion, bool theIsText)
{
    std::unique_ptr<ParaBase::DataParser> aParser = DataParserOf (theIsText, theVersion);
    std::istringstream                    aStream (theRecord);
    aParser->SetInputEnd (static_cast<long long> (theRecord.size()));
    opencascade::handle<ParaBase_Entity> aNode = theDriver->NewEmpty();
    theDriver->Paste (aStream, *aParser, *aNode);
    if (aStream.fail() || aStream.peek() != std::char_traits<char>::eof()) {
        return nullptr;
    }
    return aNode;
}

//! The field names of a driver's records.
inline std::vector<std::string> FieldNames (const boost::intrusive_ptr<ParaBase_RMDriver>& theDriver)
{
    std::vector<std::string> aNames;
    if (theDriver && theDriver->SchemaFields()) {
        for (const ParaBase_SchemaField& aField : *theDriver->SchemaFields()) {
            aNames.emplace_back (aField.Name().c_str());
        }
    }
    return aNames;
}

//! A record's fields as (name, type letter, element count).
typedef std::vector<std::tuple<std::string, char, int> > FieldLayout;

inline FieldLayout LayoutOf (const boost::intrusive_ptr<ParaBase_RMDriver>& theDriver)
{
    FieldLayout aLayout;
    if (theDriver && theDriver->SchemaFields()) {
        for (const ParaBase_SchemaField& aField : *theDriver->SchemaFields()) {
            aLayout.emplace_back (aField.Name().c_str(), aField.Type(), aField.Count());
        }
    }
    return aLayout;
}

//! The layout that embedded-schema steps declare: theBase edited by them.
inline FieldLayout Declared (const FieldLayout& theBase, const ParaBase_SchemaFieldDiffList& theDiffs)
{
    FieldLayout aLayout;
    size_t      i = 0;
    for (const ParaBase_SchemaFieldDiff& aDiff : theDiffs) {
        if (aDiff.Kind == 'C' && i < theBase.size()) {
            aLayout.push_back (theBase[i++]);
        } else if (aDiff.Kind == 'D') {
            ++i;
        } else if (aDiff.Kind == 'I' || aDiff.Kind == 'A') {
            aLayout.emplace_back (std::string (aDiff.Name, aDiff.NameLength), aDiff.Type[0], aDiff.Count);
        }
    }
    return aLayout;
}

//! A new node of class T with the tag.
template <typename T>
opencascade::handle<T> Make (int theTag)
{
    opencascade::handle<T> aNode = new T();
    aNode->SetTag (theTag);
    return aNode;
}

//! theRef holds theNode, as a resolved reference does.
inline void Link (ParaBase_EntityRef& theRef, const opencascade::handle<ParaBase_Entity>& theNode)
{
    theRef.SetEntity (theNode);
    theRef.SetKey (0);
}

//! Lines of a data file of the tests, without comments.
inline std::vector<std::string> DataLines (const std::string& theName)
{
    const char*              aDir = std::getenv ("VELTO_TESTS_DIR");
    std::ifstream            aFile (std::string (aDir ? aDir : "Para/tests") + "/data/" + theName);
    std::vector<std::string> aLines;
    std::string              aLine;
    while (std::getline (aFile, aLine)) {
        if (!aLine.empty() && aLine[0] != '#') {
            aLines.push_back (aLine);
        }
    }
    return aLines;
}

//! The name of the reader filed under the code in the version's driver set;
//! empty when there is none.
inline std::string ReaderUnder (int theVersion, int theCode)
{
    ParaBase_SchemaDriverTable::SetPtr aSet;
    ParaBase_SchemaDriverTable::GlobalInstance().FindOrCreateDriver (theVersion, aSet);
    boost::intrusive_ptr<ParaBase_RMDriver> aDriver;
    if (!aSet || !aSet->FindDriver (theCode, aDriver)) {
        return std::string();
    }
    return aDriver->TypeName();
}

//! The record of the node written at the version, in text form.
inline std::string Text (const opencascade::handle<ParaBase_Entity>& theNode, int theVersion)
{
    return Record (*FindType (theNode->DynamicType()->Name())->WMDriver, theNode, theVersion, true);
}

//! The node written at the version and read back by that version's reader.
template <typename T>
opencascade::handle<T> Trip (const opencascade::handle<T>& theNode, int theVersion, bool theIsText)
{
    const TypeInfo*   aType   = FindType (theNode->DynamicType()->Name());
    const std::string aRecord = Record (*aType->WMDriver, theNode, theVersion, theIsText);
    const opencascade::handle<ParaBase_Entity> aRead = ReadRecord (aType->Create (theVersion, false), aRecord, theVersion, theIsText);
    if constexpr (std::is_same<T, ParaBase_Entity>::value) {
        return aRead;
    } else {
        return opencascade::handle<T>::DownCast (aRead);
    }
}

//! A model of the major version holding theNodes under tags 1 and up; a
//! non-zero version replaces the major's own.
inline std::shared_ptr<ParaBase_Model> ModelOf (int theMajor, int theVersion,
                                                const std::vector<opencascade::handle<ParaBase_Entity> >& theNodes)
{
    std::shared_ptr<ParaBase_Model> aModel = std::make_shared<ParaBase_Model> (theMajor);
    if (theVersion > 0) {
        aModel->Header()->FileSchemaId = theVersion;
    }
    for (size_t i = 0; i < theNodes.size(); ++i) {
        theNodes[i]->SetTag (static_cast<int> (i) + 1);
        aModel->Bind (static_cast<int> (i) + 1, theNodes[i]);
    }
    return aModel;
}

//! The node types with readers and writers.
inline std::vector<const TypeInfo*> RowTypes()
{
    std::vector<const TypeInfo*> aTypes;
    for (const TypeInfo& anInfo : Types()) {
        if (!anInfo.IsEmpty) {
            aTypes.push_back (&anInfo);
        }
    }
    return aTypes;
}

} // namespace ParaSchemaTest

#endif
