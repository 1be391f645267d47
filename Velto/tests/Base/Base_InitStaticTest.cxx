/*
 * Checks the process-wide setup done by InitStatic, the shared constants and the text helpers. The
 * setup is called from several threads at once and then again, and its effects are looked up in
 * the kernel afterwards. Whether kernel messages are printed depends on an environment variable,
 * so that part runs in child processes whose output the parent searches.
 */
#include <AlgoGeom_PersistenceDriver.hxx>
#include <Base_GMapperTypeTraits.hxx>
#include <Base_Helper.hxx>
#include <Base_OCCHelper.hxx>
#include <BaseGGeom_PCurve.hxx>

#include <Base_TestChild.hxx>

#include <GeomTools.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Standard_GUID.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS_Shape.hxx>

#include <thread>
#include <vector>

#include <gtest/gtest.h>

TEST (Base_InitStaticTest, ConcurrentFirstCalls)
{
    std::vector<std::thread> aThreads;
    for (int i = 0; i < 4; ++i) {
        // The threads may reach the setup at the same moment; none of them may fail or leave it
        // half done. The call after the joins checks that repeating it does no harm.
        aThreads.emplace_back ([]() { velto::internal::Base_Helper::InitStatic(); });
    }
    for (std::thread& aThread : aThreads) {
        aThread.join();
    }
    velto::internal::Base_Helper::InitStatic();
    // The persistence driver is the kernel's handler of unknown types now.
    EXPECT_EQ (GeomTools::GetUndefinedTypeHandler(), velto::internal::AlgoGeom_PersistenceDriver::Instance());
    // The driver took the place of another handler and still holds on to it.
    EXPECT_FALSE (velto::internal::AlgoGeom_PersistenceDriver::Instance()->Previous().IsNull());
    // The translation framework's default binder tables exist before any
    // mapper asks for them.
    using velto::internal::Base_GMapperTypeTraits;
    EXPECT_TRUE (Base_GMapperTypeTraits<opencascade::handle<Standard_Transient>>::DefaultBinders());
    EXPECT_TRUE (Base_GMapperTypeTraits<TopoDS_Shape>::DefaultBinders());
    EXPECT_TRUE (STANDARD_TYPE (velto::internal::BaseGGeom_PCurve)->SubType (STANDARD_TYPE (Standard_Transient)));
}

TEST (Base_InitStaticTest, KernelConstants)
{
    const TopoDS_Shape& aNull = velto::internal::Base_OCCHelper::NullShape();
    EXPECT_TRUE (aNull.IsNull());
    // A default-constructed TopoDS_Shape has this orientation, so the constant matches it.
    EXPECT_EQ (aNull.Orientation(), TopAbs_EXTERNAL);
    EXPECT_TRUE (velto::internal::Base_OCCHelper::IdentityLocation().IsIdentity());
    EXPECT_EQ (velto::internal::Base_OCCHelper::NullGuid(), Standard_GUID());
    EXPECT_EQ (velto::internal::Base_OCCHelper::EmptyUnicodeString().Length(), 0);
    // The same object comes back each time, so callers may keep the reference.
    EXPECT_EQ (&velto::internal::Base_OCCHelper::NullShape(), &aNull);
}

TEST (Base_InitStaticTest, KernelMessagesChild)
{
    VELTO_CHILD_ONLY();
    velto::internal::Base_Helper::InitStatic();
    Message::DefaultMessenger()->Send ("kernel-says-hello", Message_Warning);
    // Pushes out whatever is buffered before the closing mark is printed.
    std::fflush (stdout);
    std::printf ("DONE\n");
}

// Without the debug level the kernel prints none of its messages.
TEST (Base_InitStaticTest, KernelMessagesFollowTheDebugLevel)
{
    std::string anOut = Base_TestChild::Run ("Base_InitStaticTest.KernelMessagesChild", "-u VELTO_DEBUG");
    // DONE proves that the child got past the message; without it, a child that never ran would
    // pass the next check too.
    EXPECT_NE (anOut.find ("DONE"), std::string::npos) << anOut;
    EXPECT_EQ (anOut.find ("kernel-says-hello"), std::string::npos) << anOut;
    anOut = Base_TestChild::Run ("Base_InitStaticTest.KernelMessagesChild", "VELTO_DEBUG=1");
    EXPECT_NE (anOut.find ("kernel-says-hello"), std::string::npos) << anOut;
}

TEST (Base_OCCHelperTest, TextHelpers)
{
    // A text with no characters does not count as space; otherwise every character has to be white
    // space.
    EXPECT_FALSE (velto::internal::Base_OCCHelper::IsSpace (TCollection_ExtendedString()));
    EXPECT_TRUE (velto::internal::Base_OCCHelper::IsSpace (TCollection_ExtendedString (" \t\r\n\v\f")));
    EXPECT_FALSE (velto::internal::Base_OCCHelper::IsSpace (TCollection_ExtendedString (" x ")));
    // Despite the method's name, characters outside ASCII are kept: the accented letter comes out
    // as its two UTF-8 bytes, C3 A9.
    EXPECT_EQ (velto::internal::Base_OCCHelper::UTF16ToAscii (velto::Base_UTF16String ("caf\xC3\xA9")),
               TCollection_AsciiString ("caf\xC3\xA9"));
}
