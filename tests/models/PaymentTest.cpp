/*
 * Decodes payment snapshots from JSON and checks how the resulting products behave. The $type name
 * of a product picks the class that is built, and the tests find out which one it was by casting.
 * Some unreadable values only leave a default and are counted in one log line, while a product
 * whose type cannot be told throws CodecError and costs the whole snapshot. Further tests cover
 * the time rules of collections, measured against NOW, the localized bag lines and the store
 * receipts.
 */
#include "EconomyTest.h"

#include "engine/codec/CodecError.h"
#include "models/Payment.h"
#include "models/payment/AmazonReceipt.h"
#include "models/payment/GooglePlayReceipt.h"
#include "models/payment/PaymentProductCollectionModel.h"
#include "models/payment/PaymentProductTypes.h"
#include "models/payment/PaymentProductWithBagsModel.h"

namespace vorlApp::models::test {
namespace {

using namespace payment;

using PaymentTest = EconomyTest;

TEST_F(PaymentTest, ReadsTheFixtureProductsByTheirTypeNames)
{
    auto model = Decode<Payment>(Fixture("payment"));
    EXPECT_EQ(model->version, 1);
    EXPECT_TRUE(model->HasActiveOffer());
    EXPECT_EQ(model->offer.offerID, 12);
    EXPECT_EQ(model->offer.type, "starter");
    EXPECT_EQ(model->offer.dtEnd, At("2030-01-03T00:00:00Z"));
    EXPECT_EQ(model->offer.maxBonus, 200);
    ASSERT_EQ(model->products.size(), 3u);

    const PaymentProductModel& plain = *model->products[0];
    // Compared by typeid, because a cast to the base class would also accept the two derived
    // products.
    EXPECT_EQ(typeid(plain), typeid(PaymentProductModel));
    EXPECT_EQ(plain.productID, "coins.small");
    EXPECT_EQ(plain.coins, 100);
    EXPECT_EQ(plain.bonus, 10);
    EXPECT_FALSE(plain.dtExpire.has_value());

    auto collection = std::dynamic_pointer_cast<const PaymentProductCollectionModel>(model->products[1]);
    ASSERT_TRUE(collection);
    EXPECT_EQ(collection->label, PaymentLabelType::Collection);
    // Seconds: 7 * 86400, a week.
    EXPECT_EQ(collection->duration, 604800);
    EXPECT_EQ(collection->coinsPerCollect, 100);
    EXPECT_EQ(collection->dtBought, At("2025-06-01T12:00:00Z"));

    auto bags = std::dynamic_pointer_cast<const PaymentProductWithBagsModel>(model->products[2]);
    ASSERT_TRUE(bags);
    EXPECT_EQ(bags->label, PaymentLabelType::Best);
    EXPECT_EQ(bags->dtExpire, At("2030-01-01T00:00:00Z"));
    EXPECT_EQ(bags->bagNum, 2);
    ASSERT_EQ(bags->products.size(), 3u);
    EXPECT_EQ(bags->products[1].clazz, "durationItem");
    EXPECT_EQ(bags->products[1].type, "doubleProduction");
}

TEST_F(PaymentTest, WithoutAnOfferTheEmptyOfferRunsToTheEndOfTime)
{
    CapturedLog log;
    // Three products go in and two come out, since the null entry is dropped while an unreadable
    // label only falls back to None. The log counts three values: the label 9, the null and the
    // label "Hot". The missing offer is not among them.
    auto model = Decode<Payment>(engine::Json::parse(
        R"({"version":3,"products":[{"$type":"paymentProduct","label":9},null,{"$type":"paymentProduct","label":"Hot"}]})"));
    EXPECT_FALSE(model->HasActiveOffer());
    EXPECT_TRUE(model->offer.IsEmpty());
    EXPECT_EQ(model->offer.type, "");
    EXPECT_EQ(model->offer.dtEnd, At("9999-12-31T23:59:59.999999Z"));
    EXPECT_EQ(model->offer.dtEnd, Payment::Offer::NO_END);
    ASSERT_EQ(model->products.size(), 2u);
    EXPECT_EQ(model->products[0]->label, PaymentLabelType::None) << "an unknown label shows no ribbon";
    EXPECT_EQ(model->products[1]->label, PaymentLabelType::None);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].second.find("payment: 3 values"), std::string::npos) << log.lines[0].second;
}

TEST_F(PaymentTest, AProductTheNameTableCannotReadMakesTheSnapshotUnreadable)
{
    // In turn: a good product followed by a type name that is no product, no $type at all, a $type
    // that is a number, and an entry that is no object. One of these is enough to throw, even next
    // to a readable product.
    for (const char* products : {R"([{"$type":"paymentProduct"},{"$type":"userRank"}])",
             R"([{"productID":"coins.small"}])", R"([{"$type":7}])", R"(["coins.small"])"}) {
        SCOPED_TRACE(products);
        engine::Json json = {{"version", 2}, {"products", engine::Json::parse(products)}};
        EXPECT_THROW(Decode<Payment>(json), engine::CodecError);
    }
    // A products member of the wrong kind is milder than a wrong entry: it leaves the list empty
    // and does not throw.
    EXPECT_TRUE(Decode<Payment>(engine::Json::parse(R"({"version":2,"products":{}})"))->products.empty());
}

TEST_F(PaymentTest, RegistrationAddsTheThreeProductClassesToATable)
{
    engine::TypeBinder<PaymentProductModel> table;
    table.Add<PaymentProductModel>("user"); // another base's name, left alone
    RegisterPaymentProductTypes(table);
    // The names come in alphabetical order, so "user" is last although it was added first.
    EXPECT_EQ(table.Names(), (std::vector<std::string>{"paymentProduct", "paymentProductCollection",
                                 "paymentProductWithBags", "user"}));
    // The table returns a pointer to the base, so the cast proves the class, while coins and
    // bagNum show that base and derived members are both read.
    auto product = table.Decode(engine::Json::parse(R"({"$type":"paymentProductWithBags","coins":5,"bagNum":1})"));
    auto bags = dynamic_cast<const PaymentProductWithBagsModel*>(product.get());
    ASSERT_NE(bags, nullptr);
    EXPECT_EQ(bags->coins, 5);
    EXPECT_EQ(bags->bagNum, 1);
}

TEST_F(PaymentTest, CollectionsCountDaysLeftAndBecomeCollectibleOnTime)
{
    PaymentProductCollectionModel collection;
    collection.duration = 7 * 86400;
    EXPECT_FALSE(collection.IsBought());
    // Zero is also the answer for a collection that was never bought, so IsBought() has to tell
    // the two apart.
    EXPECT_EQ(collection.GetDaysLeft(), 0);
    EXPECT_FALSE(collection.IsCollectible());

    // 60 h are 2.5 days, which leaves 4.5 of the 7 days, cut to 4.
    collection.dtBought = At(NOW) - std::chrono::hours(60);
    EXPECT_EQ(collection.GetDaysLeft(), 4) << "bought 2.5 days ago";
    // 204 h are 8.5 days, so -1.5 days are left. The fraction is cut toward zero, which gives -1
    // and not -2.
    collection.dtBought = At(NOW) - std::chrono::hours(24 * 7 + 36);
    EXPECT_EQ(collection.GetDaysLeft(), -1) << "ran out 1.5 days ago";

    EXPECT_FALSE(collection.IsCollectible()) << "bought, but no next collection time";
    collection.dtNextCollection = At(NOW);
    EXPECT_TRUE(collection.IsCollectible()) << "exactly now";
    // The limit is inclusive, and one microsecond before the collection time is still too early.
    collection.dtNextCollection = At(NOW) + std::chrono::microseconds(1);
    EXPECT_FALSE(collection.IsCollectible());
}

TEST_F(PaymentTest, BagLinesNameAmountClassAndItem)
{
    // The key of an item's text depends on its class: booster_medkit_title puts the type in the
    // middle, shop_items_duration_title_doubleProduction puts it at the end.
    Models::Apply({.i18n = Decode<Localization>(engine::Json::parse(R"({"version":1,"texts":{
            "booster":"Booster", "booster_medkit_title":"Medkit",
            "durationItem":"Timed item", "shop_items_duration_title_doubleProduction":"Double production",
            "premiumItem":"Premium", "shop_items_premium_title_jobExtra":"Extra builder"}})"))},
        Models::ApplyOrder::Answer);
    struct Case {
        int amount;
        const char* clazz;
        const char* type;
        const char* line;
    };
    // A missing text shows its key behind a #, as for ammo. The class skinItem has no text here
    // either, yet it gives two empty names instead of keys.
    const Case cases[] = {
        {3, "booster", "medkit", "3 x Booster: Medkit"},
        {1, "durationItem", "doubleProduction", "1 x Timed item: Double production"},
        {1, "premiumItem", "jobExtra", "1 x Premium: Extra builder"},
        {1, "booster", "ammo", "1 x Booster: #booster_ammo_title"},
        {2, "skinItem", "desert", "2 x : "},
    };
    for (const Case& c : cases) {
        PaymentBagProductModel bag;
        bag.amount = c.amount;
        bag.clazz = c.clazz;
        bag.type = c.type;
        EXPECT_EQ(bag.ToLocalizedString(), c.line);
    }
}

TEST_F(PaymentTest, StoreReceipts)
{
    // The json member is itself JSON in a string. It is only unescaped and stays text, because the
    // store's signature covers that exact text.
    auto google = engine::Json::parse(R"({"json":"{\"orderId\":\"1\"}","signature":"c2ln"})").get<GooglePlayReceipt>();
    EXPECT_EQ(google.json, R"({"orderId":"1"})");
    EXPECT_EQ(google.signature, "c2ln");
    auto amazon = engine::Json::parse(R"({"isSandbox":true,"userId":"u1","receiptId":"r1"})").get<AmazonReceipt>();
    EXPECT_TRUE(amazon.isSandbox);
    EXPECT_EQ(amazon.userId, "u1");
    EXPECT_EQ(amazon.receiptId, "r1");
}

} // namespace
} // namespace vorlApp::models::test
