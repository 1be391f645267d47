#include <Base_Allocator.hxx>

#include <dlfcn.h>
#include <vector>

#include <gtest/gtest.h>

// The allocation functions are the one C surface of the core: other
// libraries find them by their undecorated names.
TEST (Base_AllocatorTest, ExportedCSymbols)
{
    void* aSelf = dlopen ("libVeltoCore.so.0", RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE (aSelf, nullptr) << dlerror();
    for (const char* aName : { "velto_malloc", "velto_realloc", "velto_free" }) {
        EXPECT_NE (dlsym (aSelf, aName), nullptr) << aName;
    }
    dlclose (aSelf);
}

TEST (Base_AllocatorTest, ContainerRoundTrip)
{
    std::vector<int, velto::Base_Allocator<int>> aVec;
    for (int i = 0; i < 10000; ++i) {
        aVec.push_back (i);
    }
    EXPECT_EQ (aVec[9999], 9999);
    void* aPtr = velto_malloc (16);
    aPtr = velto_realloc (aPtr, 4096);
    ASSERT_NE (aPtr, nullptr);
    velto_free (aPtr);
}
