// The flat XML key-value form: round trip, and documents that try to reach outside the text refused.

#include <gtest/gtest.h>

#include "masterdata/ConfigLoader.h"

using XMLLOADER::ConfigLoader;
using XMLLOADER::XmlError;

// Drives ConfigLoader both ways: a Dict is written as text and read back, hand-written text is
// read, and a list of documents must each end in XmlError. The reloaded pairs are compared with
// those added, so escaping and order are checked together.
TEST(ConfigLoaderXml, WritesAndReadsBackInMapOrder) {
    ConfigLoader::Dict dict;
    dict.add("volume", "0.8");
    dict.add("name", "剑 & <盾>");
    dict.add("empty", "");
    std::string xml = ConfigLoader::createXmlString(dict);
    // A search with rfind from position 0 can match only at the very start, so the result 0 means
    // the text begins with this prefix; volume leads because it was added first.
    EXPECT_EQ(xml.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<dict>\n  <volume>0.8</volume>\n", 0), 0u) << xml;

    ConfigLoader::Dict back = ConfigLoader::loadXml(xml);
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back.at(0).first, "volume");
    EXPECT_EQ(*back.find("name"), "剑 & <盾>");
    EXPECT_EQ(*back.find("empty"), "");
}

TEST(ConfigLoaderXml, ReadsReferencesCdataAndComments) {
    auto dict = ConfigLoader::loadXml(
        "<?xml version=\"1.0\"?><!-- c --><dict><a>&#x41;&#66;&lt;</a><b><![CDATA[<raw>]]></b></dict>");
    // Hexadecimal 41 is 65, the letter A, and decimal 66 is B.
    EXPECT_EQ(*dict.find("a"), "AB<");
    EXPECT_EQ(*dict.find("b"), "<raw>");
}

TEST(ConfigLoaderXml, RefusesDtdsEntitiesAndBadDocuments) {
    const char* bad[] = {
        "<?xml version=\"1.0\"?><!DOCTYPE dict [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><dict><a>&x;</a></dict>",
        "<!DOCTYPE dict SYSTEM \"http://example.invalid/d.dtd\"><dict/>",
        "<dict><a>&x;</a></dict>",
        "<dict><a>1</a><a>2</a></dict>",
        "<dict><a>1</b></dict>",
        "<dict><a>1</a>",
        "<other><a>1</a></other>",
        "<dict/><dict/>",
    };
    for (const char* xml : bad) EXPECT_THROW(ConfigLoader::loadXml(xml), XmlError) << xml;
}
