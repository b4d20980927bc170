/*
 * Turns a topic text into a complete help page: Turkish wording plus the resource paths of its
 * pictures. Page picks one of three builders, and the builder returns a fresh THelpPage by value,
 * so nothing is shared between calls. The braces fill the structs by position (title, intro,
 * picture, steps, sheet; within a step heading, text, picture), so reordering the fields in the
 * header would move texts to the wrong place. The window asks IsContents about the same topic to
 * decide whether the steps become buttons, so it must agree with Page about which topics are
 * known.
 */
#include "THelpTopics.h"

// Answers by exclusion, to match the fallback in Page: "2" and "8" give false, while "5" or an
// empty topic gives true. A topic added to Page has to be added here too, or its steps would be
// shown as buttons.
bool THelpTopics::IsContents(const QString& topic) {
    return topic != Colouring && topic != Tangram;
}

// The whole text has to match: "8" gives the tangram page, but "08" falls through to the contents
// page.
THelpPage THelpTopics::Page(const QString& topic) {
    if (topic == Colouring) return ColouringPage();
    if (topic == Tangram) return TangramPage();
    return ContentsPage();
}

// The numbers in the headings are part of the texts and the window adds none, so a step put in the
// middle means renumbering the later ones by hand. Long texts are adjacent literals that the
// compiler joins, which is why each piece ends in a space. An empty picture or sheet is left out
// of the page.
THelpPage THelpTopics::ColouringPage() {
    return {
        "Vivido Kitabı ile boyama",
        "Otuz resim seni bekliyor. Bir renk seç, resmin içine bas, resim renklensin!",
        ":/help/vivido-panel",
        {
            {"1. Bir fırça seç",
             "Ekranın kenarındaki on fırçadan birine bas. Ortadaki güneş seçtiğin rengi gösterir.",
             ":/help/vivido-icon"},
            {"2. Bir şeklin içine bas",
             "Resimde siyah çizgiyle çevrili bir yerin içine bas: orası seçtiğin renkle dolar. "
             "Siyah çizgiler olduğu gibi kalır.",
             ":/help/page"},
            {"3. Beyaz fırça siler",
             "Beyaz fırçayı seçip boyalı bir yere basarsan orası yeniden beyaz olur.", ""},
            {"4. Sayfaları çevir",
             "Oklara basarak önceki ya da sonraki resme geç. Son resimden sonra yine ilk resim "
             "gelir. Bir resme geri döndüğünde onu yeniden boyayabilirsin.",
             ""},
            {"5. Geri al",
             "Bir yeri yanlış renge mi boyadın? «geri al» düğmesine bas: son boyadığın yer eski "
             "rengine döner. Her basışta bir adım daha geri gider, sayfanın ilk hâline kadar.",
             ""},
            {"6. Kaydet ve yazdır",
             "«kaydet» bitirdiğin resmi saklar; düğme zıplar, yeşil bir işaret çıkar. «yazdır» "
             "resmi yazıcıdan çıkarır. Olmazsa düğmenin üstünde gri bir bulut görünür.",
             ""},
            {"7. Müzik", "Hoparlörlü düğme müziği durdurur; bir daha basınca müzik baştan çalar.",
             ""},
            {"8. Çıkış", "Kapılı düğme (çıkış) programı kapatır.", ""},
            {"9. Büyükler için: kaydedilen resimler",
             "Kaydedilen resimler Resimler klasöründeki Vivido klasörüne, «Vivido yıl-ay-gün "
             "saat-dakika-saniye.png» adıyla yazılır; hiçbir dosyanın üstüne yazılmaz.",
             ""},
            {"10. Büyükler için: kendi sayfalarınız",
             "Öğretmenler ve aileler kendi boyama sayfalarını ekleyebilir: siyah çizgili, beyaz "
             "zeminli PNG, GIF, JPEG ya da SVG çizimleri ~/.local/share/vivido/pages klasörüne "
             "(bütün bir okul için /usr/share/vivido/pages klasörüne) koyun. Sayfalar otuz "
             "resimden sonra, dosya adlarının sırasıyla gelir. Çizgiler kalın ve kapalı olmalı; "
             "okunamayan dosyalar atlanır.",
             ""},
        },
        ""};
}

// The last step speaks of the figures below it, and the sheet is what follows the steps, so that
// step has to stay last. The number of figures, 130, is written in both step 7 and step 9.
THelpPage THelpTopics::TangramPage() {
    return {
        "Tangram nasıl oynanır?",
        "Yedi sarı parçayı beyaz şeklin üstüne yerleştir. Hepsi yerine oturunca şekil tamam!",
        ":/help/tangram-panel",
        {
            {"1. Bir parça al",
             "Sağdaki tepside bir parçanın üstüne farenin sol tuşuyla bas: parça eline gelir.",
             ":/help/tangram-icon"},
            {"2. Taşı", "Fareyi oynat: parça seninle birlikte gelir.", ""},
            {"3. Döndür",
             "Farenin sağ tuşuna her basışında parça sekizde bir tur döner. Tepsideki bir parçaya "
             "sağ tuşla basarsan parça hem eline gelir hem döner.",
             ""},
            {"4. Ters çevir",
             "F ya da T tuşuna veya «ters çevir» düğmesine bas: parça aynadaki gibi ters döner.",
             ""},
            {"5. Bırak",
             "Parçayı beyaz şeklin üstünde doğru yere getir ve sol tuşa bas. Parça şeklin içine "
             "tam oturuyorsa ve başka parçaların üstüne binmiyorsa yerine konur. Oturmuyorsa bir "
             "ses duyarsın ve parça elinde kalır. Tepsinin üstünde bırakırsan parça tepsideki "
             "yerine döner.",
             ""},
            {"6. Çöz ve yenile",
             "«çöz» düğmesi şeklin çözümünü gösterir. «yenile» bütün parçaları tepsiye geri koyar.",
             ""},
            {"7. Şekiller",
             "Oklarla önceki ya da sonraki şekle geç. Sayaç kaçıncı şekilde olduğunu gösterir "
             "(örneğin 1 / 130). Bütün parçaları yerleştirince «Tebrikler» yazısı çıkar.",
             ""},
            {"8. Büyükler için",
             "Ctrl, Shift ve G tuşlarına birlikte basınca şeklin parçalarının sınırları görünür; "
             "bir daha basınca kaybolur.",
             ""},
            {"9. Bütün şekiller",
             "Aşağıda kitaptaki 130 şeklin hepsi adlarıyla birlikte duruyor: önce kolay "
             "şekiller, sonra hayvanlar, insanlar, eşyalar, harfler ve rakamlar.",
             ""},
        },
        ":/help/tangram-figures"};
}

// The order of the entries is a contract with THelpWindow::MakeStep, which picks the topic by
// index: entry 0 opens the colouring page, any later one the tangram page.
THelpPage THelpTopics::ContentsPage() {
    return {
        "Yardım",
        "Hangi program için yardım istiyorsun? Birine bas.",
        "",
        {
            {"Vivido Kitabı", "Boyama kitabı: fırça seç, resmin içine bas.", ":/help/vivido-icon"},
            {"Tangram", "Yedi parçayla şekil yap: al, taşı, döndür, bırak.", ":/help/tangram-icon"},
        },
        ""};
}
