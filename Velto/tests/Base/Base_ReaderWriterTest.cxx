/*
 * Drives the reader and writer base classes through tiny text-format implementations whose faults
 * can be switched on, and checks stream providers, parameters, trace messages and exception
 * handling along the way. Reading goes from ReadFile, which fills the records, to Transfer, which
 * needs them to succeed; writing goes the other way, with Transfer preparing the text that
 * WriteFile sends out. The tests reach into the private implementation to set a fault or inspect
 * state between calls. Settings are global to the process, so a test that changes one puts the old
 * value back.
 */
#include <BaseError_UnexpectedFormat.hxx>
#include <Base_IFileStreamProviderFactory.hxx>
#include <Base_LoggerAppender.hxx>
#include <Base_LoggerAppenderImpl.hxx>
#include <Base_Reader.hxx>
#include <Base_ReaderParameters.hxx>
#include <Base_Reader_Private.hxx>
#include <Base_Settings.hxx>
#include <Base_Writer.hxx>
#include <Base_WriterParameters.hxx>
#include <Base_Writer_Private.hxx>

#include <Base_TestChild.hxx>
#include <VeltoTest.hxx>

#include <ModelData_Model.hxx>
#include <ModelData_SceneGraphElement.hxx>
#include <ModelData_ShapeConverter.hxx>

#include <BRepPrimAPI_MakeBox.hxx>
#include <TopoDS_Shape.hxx>

#include <Standard_Failure.hxx>

#include <fstream>
#include <iostream>
#include <sstream>

#include <gtest/gtest.h>

// A tiny text format: one "key=value" record per line.
namespace Base_ReaderWriterTestTools {

// BaseFault raises one of the library's own exceptions and KernelFault a Standard_Failure.
// Transfer treats them differently: the kernel's failure becomes a false result, while the
// library's exception reaches the caller.
enum Fault { NoFault, BaseFault, KernelFault };

// The fault fields are set by a test before the call they should affect and stay in force until
// they are reset.
class TinyReaderPrivate : public velto::internal::Base_Reader_Private
{
public:
    bool ReadFile (std::istream& theStream) override
    {
        // Counted before any fault is raised, so zero proves that the base class never got as far
        // as this implementation.
        ++myStreamReads;
        if (myReadFault == BaseFault) {
            throw velto::BaseError_UnexpectedFormat (velto::Base_UTF16String ("Tiny"));
        }
        std::cout << "noise from a parser"; // silenced while reading
        std::string aLine;
        // Comes after the fault check: a read that throws keeps the records of the previous one,
        // whereas a read that returns false has already dropped them.
        myRecords.clear();
        while (std::getline (theStream, aLine)) {
            // A single line without "=" rejects the whole stream, and that includes a blank line.
            // Records ahead of it stay in the list.
            if (aLine.find ('=') == std::string::npos) {
                return false;
            }
            myRecords.push_back (aLine);
        }
        return true;
    }

    bool Transfer (velto::ModelData_Model& theModel) override
    {
        // The box goes in before the faults are raised, so a failing transfer leaves a model that
        // is already partly filled.
        if (myAddsBox) {
            velto::ModelData_ShapeConverter::Add (BRepPrimAPI_MakeBox (1, 2, 3).Shape(), theModel, true);
        }
        if (myTransferFault == KernelFault) {
            throw Standard_Failure ("bad geometry");
        }
        if (myTransferFault == BaseFault) {
            throw velto::Base_Exception (velto::Base_UTF16String ("bad model"));
        }
        // Without records there is nothing to convert, so Transfer fails unless a read has
        // succeeded first.
        return !myRecords.empty();
    }

    std::vector<std::string> myRecords;
    int                      myStreamReads   = 0;
    Fault                    myReadFault     = NoFault;
    Fault                    myTransferFault = NoFault;
    bool                     myAddsBox       = false;
};

//! Overrides nothing but Transfer.
class BareReaderPrivate : public velto::internal::Base_Reader_Private
{
public:
    bool Transfer (velto::ModelData_Model&) override { return true; }
};

class TinyReader : public velto::Base_Reader
{
public:
    TinyReader() : velto::Base_Reader (new TinyReaderPrivate()) {}
    // The cast holds because the constructor above always installs a TinyReaderPrivate.
    TinyReaderPrivate& Impl() { return static_cast<TinyReaderPrivate&> (*Private()); }
};

// Keeps the text between the two calls: a fault is thrown before myText is assigned, so a failed
// Transfer leaves the earlier text in place.
class TinyWriterPrivate : public velto::internal::Base_Writer_Private
{
public:
    bool Transfer (const velto::ModelData_Model& theModel, const velto::internal::ModelData_SceneGraphElementFilter&) override
    {
        if (myFault == KernelFault) {
            throw Standard_Failure ("cannot convert");
        }
        if (myFault == BaseFault) {
            throw velto::Base_Exception (velto::Base_UTF16String ("no"));
        }
        // An empty model named "gear" gives "name=gear"; an unnamed model with content gives
        // "name= with roots".
        myText = "name=" + std::string (theModel.Name().ToUTF8().Data()) + (theModel.IsEmpty() ? "" : " with roots") + "\n";
        return true;
    }

    bool WriteFile (std::ostream& theStream) override
    {
        theStream << myText;
        // The stream's own state is the result, so a failed write is reported as false. Text that
        // is still empty counts as success.
        return bool (theStream);
    }

    std::string myText;
    Fault       myFault = NoFault;
};

// Leaves WriteFile to the base class, to show what a format without one gets.
class BareWriterPrivate : public velto::internal::Base_Writer_Private
{
public:
    bool Transfer (const velto::ModelData_Model&, const velto::internal::ModelData_SceneGraphElementFilter&) override { return true; }
};

inline std::string Write (const std::string& theName, const std::string& theText)
{
    const std::string aPath = VeltoTest::TempDir() + "/" + theName;
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before a test opens it. Binary mode keeps the line ends as given.
    std::ofstream (aPath, std::ios::binary) << theText;
    return aPath;
}

inline velto::Base_UTF16String U (const std::string& theText)
{
    return velto::Base_UTF16String (theText.c_str());
}

// Keeps only the message part of each log line, so that tests need not know what the logger puts
// in front.
class Collector : public velto::Base_LoggerAppender
{
public:
    Collector() { Construct (std::make_shared<velto::internal::Base_LoggerAppenderImpl> (this)); }
    void Append (const unsigned short* theLine) override
    {
        const std::string aLine = velto::Base_UTF16String (theLine).ToUTF8().Data();
        // Cuts after the first " - ", which is 3 characters long: "prefix - text" becomes "text",
        // and a later " - " inside the message survives. It relies on each line holding that
        // separator.
        myMessages.push_back (aLine.substr (aLine.find (" - ") + 3));
    }
    std::vector<std::string> myMessages;
};

//! A client's own source: streams from memory.
class MemoryFactory : public velto::Base_StreamProviderFactory<std::istream>
{
public:
    class Provider : public velto::Base_StreamProvider<std::istream>
    {
    public:
        // A null text stands for a source that was not found: the provider exists but is not open.
        explicit Provider (const std::string* theText) : myText (theText), myIsOpen (theText != nullptr)
        {
            if (theText) {
                myStream.str (*theText);
            }
        }
        bool          IsOpen() const override { return myIsOpen; }
        std::istream& Stream() override { return myStream; }
        // Refuses any path, since a source is chosen only through the factory's Create.
        bool          Open (const velto::Base_UTF16String&) override { return false; }
        void          Close() override { myIsOpen = false; }

    private:
        const std::string* myText;
        std::istringstream myStream;
        bool               myIsOpen;
    };

    std::shared_ptr<ProviderType> Create (const velto::Base_UTF16String& thePath) override
    {
        auto anIt = myFiles.find (thePath.ToUTF8().Data());
        // An unknown path yields a closed provider rather than a null pointer. The pointer to a
        // known text remains valid while its map entry exists, as std::map does not move its
        // elements.
        return std::make_shared<Provider> (anIt == myFiles.end() ? nullptr : &anIt->second);
    }
    std::shared_ptr<ProviderType> Create() override { return std::make_shared<Provider> (nullptr); }

    std::map<std::string, std::string> myFiles;
};

} // namespace Base_ReaderWriterTestTools

TEST (Base_StreamProviderTest, FileFactory)
{
    using Base_ReaderWriterTestTools::U;
    const std::string aPath  = Base_ReaderWriterTestTools::Write ("provider.txt", "a=1\n");
    const std::string anEmpty = Base_ReaderWriterTestTools::Write ("provider-empty.txt", "");
    // The flag selects memory mapping: false reads through a buffer, true maps the file.
    velto::internal::Base_IFileStreamProviderFactory aBuffered (false), aMapped (true);

    auto aMissing = aBuffered.Create (U (aPath + ".missing"));
    // A missing file still produces a provider; callers have to ask IsOpen().
    ASSERT_NE (aMissing, nullptr);
    EXPECT_FALSE (aMissing->IsOpen());

    auto aLater = aBuffered.Create();
    EXPECT_FALSE (aLater->IsOpen());
    EXPECT_TRUE (aLater->Open (U (aPath)));
    // The refusal is due to the file already open and not to the empty one, which a buffered
    // provider opens without trouble at the end of this test.
    EXPECT_FALSE (aLater->Open (U (anEmpty))); // keeps the first file
    std::string aLine;
    std::getline (aLater->Stream(), aLine);
    EXPECT_EQ (aLine, "a=1");

    auto aMappedProvider = aMapped.Create (U (aPath));
    EXPECT_TRUE (aMappedProvider->IsOpen());
    // Being open is not enough here: the data pointer shows that the file was really mapped.
    EXPECT_NE (static_cast<velto::internal::Base_IFileStreamProvider&> (*aMappedProvider).FileStream().MMapData(), nullptr);
    // An empty file has no bytes to map, so the mapped provider stays closed, while the buffered
    // one opens it.
    EXPECT_FALSE (aMapped.Create (U (anEmpty))->IsOpen());
    EXPECT_TRUE (aBuffered.Create (U (anEmpty))->IsOpen());
}

TEST (Base_ReaderTest, ReadThroughPathStreamAndFactory)
{
    using Base_ReaderWriterTestTools::U;
    Base_ReaderWriterTestTools::TinyReader aReader;
    EXPECT_FALSE (aReader.ReadFile (U (VeltoTest::TempDir() + "/no-such-file.tiny"))); // no exception
    // The missing file is noticed before the format's own ReadFile would run.
    EXPECT_EQ (aReader.Impl().myStreamReads, 0);

    // The base class swaps the buffer of std::cout to silence parsers, so the original pointer is
    // kept here for comparison.
    std::streambuf* aCout = std::cout.rdbuf();
    const std::string aPath = Base_ReaderWriterTestTools::Write ("model.part.tiny", "a=1\nb=2\n");
    ASSERT_TRUE (aReader.ReadFile (U (aPath)));
    EXPECT_EQ (std::cout.rdbuf(), aCout); // standard output is back
    EXPECT_EQ (aReader.Impl().myRecords.size(), 2u);
    // Only the directory and the last extension are removed, so "model.part.tiny" becomes
    // "model.part".
    EXPECT_EQ (aReader.Impl().Name(), U ("model.part"));
    // Holding a shared pointer keeps the first record alive. Otherwise the next one could be
    // allocated at the same address and the comparison further down would prove nothing.
    const std::shared_ptr<velto::internal::Base_RWInfo> aFirstInfo = aReader.Impl().RWInfo();
    ASSERT_NE (aFirstInfo, nullptr);

    velto::ModelData_Model anUnnamed;
    EXPECT_TRUE (aReader.Transfer (anUnnamed));
    EXPECT_EQ (anUnnamed.Name(), U ("model.part"));
    // The file's name is only a fallback: a model that already has a name keeps it.
    velto::ModelData_Model aNamed (U ("kept"));
    EXPECT_TRUE (aReader.Transfer (aNamed));
    EXPECT_EQ (aNamed.Name(), U ("kept"));
    // Only the sum has to be above zero, as either phase may be too short to register.
    EXPECT_GT (aFirstInfo->myReadWriteTime.load() + aFirstInfo->myTransferTime.load(), 0u);

    std::istringstream aStream ("c=3\n");
    EXPECT_TRUE (aReader.ReadFile (aStream));
    EXPECT_NE (aReader.Impl().RWInfo(), aFirstInfo); // a new record for every read
    EXPECT_EQ (aReader.Impl().Name(), U ("model.part")); // streams do not rename

    auto aFactory = std::make_shared<Base_ReaderWriterTestTools::MemoryFactory>();
    aFactory->myFiles["main.tiny"] = "x=1\ny=2\nz=3\n";
    EXPECT_TRUE (aReader.ReadFile (aFactory, U ("main.tiny")));
    // Three records and not four: each read replaces those of the one before.
    EXPECT_EQ (aReader.Impl().myRecords.size(), 3u);
    EXPECT_FALSE (aReader.ReadFile (aFactory, U ("other.tiny")));
    // An empty factory pointer counts as a failed read and must not be dereferenced.
    EXPECT_FALSE (aReader.ReadFile (std::shared_ptr<velto::Base_StreamProviderFactory<std::istream> >(), U ("main.tiny")));

    const std::string aBad = Base_ReaderWriterTestTools::Write ("bad.tiny", "no separator\n");
    EXPECT_FALSE (aReader.ReadFile (U (aBad)));
    // The name still comes from the first file, which also shows that the successful read through
    // the factory did not set it to "main".
    EXPECT_EQ (aReader.Impl().Name(), U ("model.part")); // a failed read keeps the name
}

TEST (Base_ReaderTest, BareReaderReadsNothing)
{
    // Only Transfer is overridden, so both reads end in the base class's own stream reading, which
    // reports failure instead of pretending that a file was read.
    velto::Base_Reader aReader (new Base_ReaderWriterTestTools::BareReaderPrivate());
    std::istringstream aStream ("a=1");
    EXPECT_FALSE (aReader.ReadFile (aStream));
    const std::string aPath = Base_ReaderWriterTestTools::Write ("bare.tiny", "a=1\n");
    EXPECT_FALSE (aReader.ReadFile (Base_ReaderWriterTestTools::U (aPath)));
}

TEST (Base_ReaderTest, ExceptionPolicy)
{
    using Base_ReaderWriterTestTools::U;
    velto::Base_Settings& aSettings = *velto::Base_Settings::Default();
    // The setting is shared by the whole process, so its value is saved here and written back
    // below.
    const bool            anOld     = aSettings.BoolValue (velto::Base_Settings::Common_UseExceptions, false);
    Base_ReaderWriterTestTools::TinyReader aReader;
    const std::string aPath = Base_ReaderWriterTestTools::Write ("fault.tiny", "a=1\n");
    std::streambuf*   aCout = std::cout.rdbuf();

    aReader.Impl().myReadFault = Base_ReaderWriterTestTools::BaseFault;
    aSettings.SetValue (velto::Base_Settings::Common_UseExceptions, false);
    // With exceptions switched off, the format's exception is swallowed and only false remains.
    EXPECT_FALSE (aReader.ReadFile (U (aPath)));
    aSettings.SetValue (velto::Base_Settings::Common_UseExceptions, true);
    // With exceptions switched on, the same fault reaches the caller with its original type.
    EXPECT_THROW (aReader.ReadFile (U (aPath)), velto::BaseError_UnexpectedFormat);
    // Standard output must be restored on the way out of an exception too, not just after a normal
    // return.
    EXPECT_EQ (std::cout.rdbuf(), aCout);
    // Restored ahead of the ASSERT below, which could leave the test early and let the changed
    // value leak into other tests.
    aSettings.SetValue (velto::Base_Settings::Common_UseExceptions, anOld);

    aReader.Impl().myReadFault = Base_ReaderWriterTestTools::NoFault;
    // The faulty reads threw before storing any record, so one good read is needed before Transfer
    // can get anywhere.
    ASSERT_TRUE (aReader.ReadFile (U (aPath)));
    velto::ModelData_Model aModel;
    aReader.Impl().myTransferFault = Base_ReaderWriterTestTools::KernelFault;
    EXPECT_FALSE (aReader.Transfer (aModel));
    // The reader knows the name "fault" by now, but a failed transfer must not give it to the
    // model.
    EXPECT_TRUE (aModel.Name().IsEmpty());
    aReader.Impl().myTransferFault = Base_ReaderWriterTestTools::BaseFault;
    EXPECT_THROW (aReader.Transfer (aModel), velto::Base_Exception);
    EXPECT_EQ (std::cout.rdbuf(), aCout);
}

// Meant to run in a child process started by TraceMessages, which looks for the printed lines in
// its output.
TEST (Base_ReaderTest, TraceMessagesChild)
{
    VELTO_CHILD_ONLY();
    velto::Base_Logger&                  aLogger = velto::Base_Logger::GlobalInstance();
    Base_ReaderWriterTestTools::Collector aCollector;
    // Attaches the collector to the logger for as long as the sentry lives. Declared after the
    // collector, it is destroyed first, so the logger is not left with a dead appender.
    velto::Base_LoggerAppender::Sentry    aSentry (aLogger, aCollector);
    aLogger.SetLevel (velto::Base_Logger::TRACE);
    Base_ReaderWriterTestTools::TinyReader aReader;
    std::istringstream aStream ("a=1\n");
    aReader.ReadFile (aStream);
    velto::ModelData_Model aModel;
    aReader.Impl().myTransferFault = Base_ReaderWriterTestTools::KernelFault;
    aReader.Transfer (aModel);
    // Printed only after both calls have returned, because standard output is silenced during a
    // read. The brackets let the parent match a message from its very start.
    for (const std::string& aMessage : aCollector.myMessages) {
        std::printf ("MSG[%s]\n", aMessage.c_str());
    }
}

TEST (Base_ReaderTest, TraceMessages)
{
    // The child gets its own environment and its own global logger, so the trace level set there
    // does not affect other tests.
    const std::string anOut = Base_TestChild::Run ("Base_ReaderTest.TraceMessagesChild", "VELTO_DEBUG=1");
    // A read from a stream has no file name, which leaves the blank before the closing bracket.
    EXPECT_NE (anOut.find ("MSG[Starting reading file ]"), std::string::npos) << anOut;
    // Left open after the colon because the measured time differs from run to run.
    EXPECT_NE (anOut.find ("MSG[Finished reading file . Elapsed time: "), std::string::npos) << anOut;
    EXPECT_NE (anOut.find ("MSG[Starting converting model]"), std::string::npos) << anOut;
    EXPECT_NE (anOut.find ("MSG[Exception caught during converting model: bad geometry]"), std::string::npos) << anOut;
    // The closing message is expected although this conversion failed, so start and finish come in
    // pairs.
    EXPECT_NE (anOut.find ("MSG[Finished converting model. Elapsed time: "), std::string::npos) << anOut;
}

TEST (Base_ReaderTest, ReaderParameters)
{
    velto::Base_ReaderParameters aParams;
    // A reference into the parameters, so changes made through aParams below show up in anImpl.
    const velto::internal::Base_ReaderParametersImpl& anImpl = *aParams.Impl();
    EXPECT_TRUE (anImpl.myConcurrency);
    EXPECT_TRUE (anImpl.myApplyShapeHealing);
    EXPECT_FALSE (aParams.DelayedConversion());
    EXPECT_FALSE (aParams.ReadPMI());
    EXPECT_EQ (anImpl.myLengthCoefficient, 1.0);
    EXPECT_EQ (anImpl.myAngleCoefficient, 1.0);
    aParams.SetLengthUnit (velto::Base_LU_Inch);
    // Lengths are scaled to millimetres, and an inch is 25.4 of them.
    EXPECT_EQ (anImpl.myLengthCoefficient, 25.4);
    // The plain accessor returns a reference that can be assigned to; the cast below picks the
    // const overload to read the value back.
    aParams.ReadPMI() = true;
    EXPECT_TRUE (static_cast<const velto::Base_ReaderParameters&> (aParams).ReadPMI());
}

TEST (Base_WriterTest, TransferAndWrite)
{
    using Base_ReaderWriterTestTools::U;
    // The raw pointer is kept to set faults and read the record; it must not be used once aWriter
    // has gone.
    auto* aPrivate = new Base_ReaderWriterTestTools::TinyWriterPrivate();
    velto::Base_Writer aWriter (aPrivate);

    std::ostringstream anEarly;
    EXPECT_TRUE (aWriter.WriteFile (anEarly)); // before any transfer: no record, still a result
    EXPECT_EQ (aPrivate->RWInfo(), nullptr);

    velto::ModelData_Model aModel (U ("gear"));
    ASSERT_TRUE (aWriter.Transfer (aModel));
    ASSERT_NE (aPrivate->RWInfo(), nullptr);

    const std::string aPath = VeltoTest::TempDir() + "/written.tiny";
    EXPECT_TRUE (aWriter.WriteFile (U (aPath)));
    // The file is read back from disk, so this also shows that WriteFile has closed or flushed its
    // stream by the time it returns.
    std::ifstream aFile (aPath);
    std::string   aLine;
    std::getline (aFile, aLine);
    EXPECT_EQ (aLine, "name=gear");
    // A path that cannot be opened is reported as false, without an exception.
    EXPECT_FALSE (aWriter.WriteFile (U ("/nonexistent-dir/written.tiny")));

    aPrivate->myFault = Base_ReaderWriterTestTools::KernelFault;
    EXPECT_FALSE (aWriter.Transfer (aModel));
    aPrivate->myFault = Base_ReaderWriterTestTools::BaseFault;
    EXPECT_THROW (aWriter.Transfer (aModel), velto::Base_Exception);

    velto::Base_Writer aBare (new Base_ReaderWriterTestTools::BareWriterPrivate());
    std::ostringstream aStream;
    // The base class's WriteFile reports failure and leaves the stream untouched.
    EXPECT_FALSE (aBare.WriteFile (aStream));
    EXPECT_TRUE (aStream.str().empty());
}

TEST (Base_WriterTest, WriterParameters)
{
    velto::Base_WriterParameters aParams;
    const velto::internal::Base_WriterParametersImpl& anImpl = *aParams.Impl();
    EXPECT_TRUE (anImpl.myConcurrency);
    EXPECT_FALSE (anImpl.myDeterministicWrite);
    EXPECT_TRUE (aParams.WriteBRepRepresentation());
    EXPECT_TRUE (aParams.WritePolyRepresentation());
    EXPECT_FALSE (aParams.WriteTextures());
    EXPECT_EQ (aParams.LengthUnit(), velto::Base_LU_Millimeter);
    EXPECT_EQ (aParams.PreferredLOD(), 32);
    aParams.PreferredLOD() = 16;
    EXPECT_EQ (static_cast<const velto::Base_WriterParameters&> (aParams).PreferredLOD(), 16);
    EXPECT_EQ (aParams.Author(), Base_ReaderWriterTestTools::U ("Unspecified"));
    EXPECT_EQ (aParams.Organization(), Base_ReaderWriterTestTools::U ("Unspecified"));
    EXPECT_EQ (aParams.OriginatingSystem(), Base_ReaderWriterTestTools::U ("Unspecified"));
    // The coefficient relates the chosen unit to the kernel's own: 1 for millimetres by default,
    // 25.4 after the switch to inches.
    EXPECT_EQ (anImpl.UnitCoef(), 1.0);
    aParams.LengthUnit() = velto::Base_LU_Inch;
    EXPECT_EQ (anImpl.UnitCoef(), 25.4);

    velto::Base_Settings& aSettings = *velto::Base_Settings::Default();
    const double          anOld     = aSettings.DoubleValue (velto::Base_Settings::Common_OCCUnitCoef, 1.0);
    // Declares the kernel's unit to be 1000 mm. Writing in metres then needs no scaling: 1000 /
    // 1000 = 1.
    aSettings.SetValue (velto::Base_Settings::Common_OCCUnitCoef, 1000.0);
    velto::Base_WriterParameters aMetres;
    aMetres.LengthUnit() = velto::Base_LU_Meter;
    EXPECT_EQ (aMetres.Impl()->UnitCoef(), 1.0);
    // The check above is an EXPECT, so the old value is put back even when it fails.
    aSettings.SetValue (velto::Base_Settings::Common_OCCUnitCoef, anOld);
}

TEST (Base_ReaderWriterTest, KernelShapes)
{
    using Base_ReaderWriterTestTools::U;
    Base_ReaderWriterTestTools::TinyReader aReader;
    std::istringstream aStream ("a=1\n");
    ASSERT_TRUE (aReader.ReadFile (aStream));
    // A shape can only come out if the model received one, so the box is switched on before the
    // transfer.
    aReader.Impl().myAddsBox = true;
    TopoDS_Shape aShape;
    ASSERT_TRUE (aReader.Transfer (aShape));
    EXPECT_FALSE (aShape.IsNull());

    aReader.Impl().myTransferFault = Base_ReaderWriterTestTools::KernelFault;
    EXPECT_FALSE (aReader.Transfer (aShape));
    // The shape still held the first result and the model had its box before the fault, yet the
    // caller must end up with neither.
    EXPECT_TRUE (aShape.IsNull());

    auto* aPrivate = new Base_ReaderWriterTestTools::TinyWriterPrivate();
    velto::Base_Writer aWriter (aPrivate);
    ASSERT_TRUE (aWriter.Transfer (BRepPrimAPI_MakeBox (1, 1, 1).Shape()));
    // The shape is wrapped in a model that has content but no name, hence nothing between "=" and
    // the blank.
    EXPECT_EQ (aPrivate->myText, "name= with roots\n");
}
