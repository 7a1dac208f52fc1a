// Build-time generator: turns the front end's output folder into a compiled-in
// asset table. Each file is stored Brotli-compressed (best setting) in one
// binary blob that an assembler .incbin pulls in, so no large literal source is
// compiled. The table's slot layout is a perfect hash fixed here, the script
// bundle's CSP hash source is computed here, and the window icon PNG is
// decoded here into raw RGBA.
//
// Usage: embed_assets --dist DIR --out DIR --name NAME [--icon PNG]
//                     [--require KEY]... [--damage KEY]...
//                     [--stamp FILE]
// --damage truncates that entry's stream (for tests of damaged entries).
// Outputs NAME_assets.{bin,S,cpp,txt}; a file is rewritten only if its
// content changes, so an unchanged front end does not recompile anything.
// --stamp keeps a digest of everything read (the files, the icon, the options
// and this program): while it matches, nothing is compressed and only the
// stamp is touched.
// Each output is written to a temporary file, checked after closing and then
// renamed into place, so a full disk never leaves a truncated output behind.

#include <brotli/encode.h>
#include <openssl/evp.h>
#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/key_hash.h"

namespace fs = std::filesystem;

namespace {

struct Entry {
  std::string key;
  std::string stored;
  std::size_t expanded_size = 0;
  std::size_t offset = 0;
};

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream data;
  data << in.rdbuf();
  return data.str();
}

// Writes content beside path, checks every write and the close (where a full
// disk shows up last), then renames it over path in one step.
void write_replacing(const fs::path& path, const std::string& content) {
  const fs::path temp = path.string() + ".tmp-" + std::to_string(getpid());
  std::FILE* out = std::fopen(temp.c_str(), "wb");
  if (out == nullptr) {
    throw std::runtime_error("cannot write " + temp.string() + ": " + std::strerror(errno));
  }
  const bool written = std::fwrite(content.data(), 1, content.size(), out) == content.size();
  const int write_error = errno;
  const bool closed = std::fclose(out) == 0;
  const int error = written ? errno : write_error;
  if (!written || !closed) {
    std::error_code ignored;
    fs::remove(temp, ignored);
    throw std::runtime_error("cannot write " + path.string() + ": " + std::strerror(error));
  }
  fs::rename(temp, path);
}

void write_if_changed(const fs::path& path, const std::string& content) {
  if (fs::exists(path) && read_file(path) == content) return;
  write_replacing(path, content);
}

std::string hex_sha256(const std::string& data) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (!EVP_Digest(data.data(), data.size(), digest, &length, EVP_sha256(), nullptr)) {
    throw std::runtime_error("sha256 failed");
  }
  std::string out;
  for (unsigned int i = 0; i < length; ++i) {
    char buf[3];
    std::snprintf(buf, sizeof buf, "%02x", digest[i]);
    out += buf;
  }
  return out;
}

// Adds one field to a digest's input, length first so fields cannot run into
// each other.
void add_field(std::string& input, const std::string& field) {
  input += std::to_string(field.size());
  input += ':';
  input += field;
}

std::string compress(const std::string& data) {
  std::size_t size = BrotliEncoderMaxCompressedSize(data.size());
  if (size == 0) size = data.size() + 1024;
  std::string out(size, '\0');
  if (!BrotliEncoderCompress(BROTLI_MAX_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC,
                             data.size(), reinterpret_cast<const std::uint8_t*>(data.data()), &size,
                             reinterpret_cast<std::uint8_t*>(out.data()))) {
    throw std::runtime_error("brotli compression failed");
  }
  out.resize(size);
  return out;
}

// "'sha256-" + Base64(SHA-256(data)) + "'"
std::string sha256_source(const std::string& data) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (!EVP_Digest(data.data(), data.size(), digest, &length, EVP_sha256(), nullptr)) {
    throw std::runtime_error("sha256 failed");
  }
  unsigned char encoded[64];
  const int n = EVP_EncodeBlock(encoded, digest, static_cast<int>(length));
  return "'sha256-" + std::string(reinterpret_cast<char*>(encoded), static_cast<std::size_t>(n)) +
         "'";
}

std::string decode_icon(const fs::path& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  const std::string file = read_file(path);
  if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) {
    throw std::runtime_error("cannot decode " + path.string() + ": " + image.message);
  }
  if (image.width != 32 || image.height != 32) {
    png_image_free(&image);
    throw std::runtime_error(path.string() + " is not 32x32");
  }
  image.format = PNG_FORMAT_RGBA;
  std::string pixels(PNG_IMAGE_SIZE(image), '\0');
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    throw std::runtime_error("cannot decode " + path.string() + ": " + image.message);
  }
  return pixels;
}

std::string c_string(const std::string& text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
    } else {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\%03o", c);
      out += buf;
    }
  }
  return out + "\"";
}

// Finds a seed that puts every key into its own slot.
std::pair<std::uint64_t, std::vector<int>> place(const std::vector<Entry>& entries) {
  std::size_t slots = 8;
  while (slots < entries.size() * 2) slots *= 2;
  for (;; slots *= 2) {
    for (std::uint64_t seed = 0; seed < 100000; ++seed) {
      std::vector<int> layout(slots, -1);
      bool ok = true;
      for (std::size_t i = 0; i < entries.size() && ok; ++i) {
        int& slot = layout[sortivo::assets::key_hash(seed, entries[i].key) & (slots - 1)];
        ok = slot < 0;
        slot = static_cast<int>(i);
      }
      if (ok) return {seed, layout};
    }
  }
}

}  // namespace

int main(int argc, char** argv) try {
  fs::path dist, out_dir, icon, stamp;
  std::string name;
  std::set<std::string> damage;
  std::vector<std::string> required;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    const std::string value = argv[i + 1];
    if (flag == "--dist")
      dist = value;
    else if (flag == "--out")
      out_dir = value;
    else if (flag == "--name")
      name = value;
    else if (flag == "--icon")
      icon = value;
    else if (flag == "--damage")
      damage.insert(value);
    else if (flag == "--require")
      required.push_back(value);
    else if (flag == "--stamp")
      stamp = value;
    else
      throw std::runtime_error("unknown argument " + flag);
  }
  if (dist.empty() || out_dir.empty() || name.empty()) {
    throw std::runtime_error("usage: embed_assets --dist DIR --out DIR --name NAME [--icon PNG]");
  }
  if (!fs::is_directory(dist)) {
    throw std::runtime_error(dist.string() +
                             " is missing: build the front end first (make web, or: cd web && "
                             "npm ci && npm run build)");
  }
  for (const std::string& key : required) {
    if (!fs::is_regular_file(dist / key.substr(1))) {
      throw std::runtime_error(dist.string() + key +
                               " is missing: build the front end first (make web)");
    }
  }

  // Everything read, in a fixed order; the digest of it decides whether the
  // outputs are still current.
  std::map<std::string, std::string> files;
  for (const auto& item : fs::recursive_directory_iterator(dist)) {
    if (!item.is_regular_file()) continue;
    files["/" + fs::relative(item.path(), dist).generic_string()] = read_file(item.path());
  }
  std::string digest_input;
  add_field(digest_input, read_file("/proc/self/exe"));
  add_field(digest_input, name);
  for (const std::string& key : damage) add_field(digest_input, "damage " + key);
  if (!icon.empty()) add_field(digest_input, read_file(icon));
  for (const auto& [key, data] : files) {
    add_field(digest_input, key);
    add_field(digest_input, data);
  }
  const std::string digest = hex_sha256(digest_input) + "\n";

  const std::vector<fs::path> outputs = {
      out_dir / (name + "_assets.bin"), out_dir / (name + "_assets.S"),
      out_dir / (name + "_assets.cpp"), out_dir / (name + "_assets.txt")};
  const bool outputs_present =
      std::all_of(outputs.begin(), outputs.end(), [](const fs::path& p) { return fs::exists(p); });
  if (!stamp.empty() && outputs_present && fs::exists(stamp) && read_file(stamp) == digest) {
    fs::last_write_time(stamp, fs::file_time_type::clock::now());
    std::cout << "embed_assets: " << name << ": " << dist.string() << " unchanged, up to date\n";
    return 0;
  }

  std::vector<Entry> entries;
  std::vector<std::string> script_hashes;
  for (const auto& [key, data] : files) {
    Entry entry;
    entry.key = key;
    entry.expanded_size = data.size();
    entry.stored = compress(data);
    if (damage.count(entry.key)) entry.stored.resize(entry.stored.size() / 2);
    if (entry.key.ends_with(".js")) script_hashes.push_back(sha256_source(data));
    entries.push_back(std::move(entry));
  }
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return a.key < b.key; });
  std::sort(script_hashes.begin(), script_hashes.end());

  std::string blob;
  for (Entry& e : entries) {
    e.offset = blob.size();
    blob += e.stored;
  }
  const auto [seed, layout] = place(entries);

  const std::string symbol = "sortivo_" + name + "_blob";
  const fs::path bin_path = fs::absolute(out_dir / (name + "_assets.bin"));
  fs::create_directories(out_dir);
  write_if_changed(bin_path, blob);

  std::ostringstream asm_src;
  asm_src << "// generated by embed_assets; blob content " << sha256_source(blob) << "\n"
          << "  .section .rodata\n  .global " << symbol << "\n  .type " << symbol
          << ", @object\n  .balign 16\n"
          << symbol << ":\n  .incbin \"" << bin_path.string() << "\"\n  .size " << symbol
          << ", . - " << symbol << "\n  .section .note.GNU-stack,\"\",@progbits\n";
  write_if_changed(out_dir / (name + "_assets.S"), asm_src.str());

  std::ostringstream cpp;
  cpp << "// generated by embed_assets from the front end's build output\n"
      << "#include <cstdint>\n\n#include \"assets/asset_table.h\"\n\n"
      << "extern \"C\" const std::uint8_t " << symbol << "[];\n\n"
      << "namespace sortivo::generated {\n\nnamespace {\nusing namespace sortivo::assets;\n\n";
  if (!script_hashes.empty()) {
    cpp << "constexpr CspHash kGlobalHashes[] = {\n";
    for (const auto& h : script_hashes) cpp << "    {HashKind::kScript, " << c_string(h) << "},\n";
    cpp << "};\n\n";
  }
  cpp << "const StoredAsset kEntries[] = {\n";
  for (const Entry& e : entries) {
    cpp << "    {" << c_string(e.key) << ", {" << symbol << " + " << e.offset << ", "
        << e.stored.size() << "}, " << e.expanded_size << ", {}},\n";
  }
  cpp << "};\n\nconstexpr std::int16_t kSlots[] = {";
  for (std::size_t i = 0; i < layout.size(); ++i) cpp << (i ? ", " : "") << layout[i];
  cpp << "};\n\n}  // namespace\n\n"
      << "extern const TableData k_" << name << "_assets;\n"
      << "const TableData k_" << name << "_assets{kEntries, kSlots, " << seed << "ULL, "
      << (script_hashes.empty() ? "{}" : "kGlobalHashes") << "};\n";
  if (!icon.empty()) {
    const std::string pixels = decode_icon(icon);
    cpp << "\nextern const std::uint8_t k_" << name << "_icon[" << pixels.size() << "];\n"
        << "const std::uint8_t k_" << name << "_icon[" << pixels.size() << "] = {";
    for (std::size_t i = 0; i < pixels.size(); ++i) {
      cpp << (i % 24 ? " " : "\n    ") << static_cast<int>(static_cast<unsigned char>(pixels[i]))
          << ",";
    }
    cpp << "\n};\n";
  }
  cpp << "\n}  // namespace sortivo::generated\n";
  write_if_changed(out_dir / (name + "_assets.cpp"), cpp.str());

  std::ostringstream manifest;
  manifest << "key\tstored\texpanded\n";
  std::size_t stored = 0, expanded = 0;
  for (const Entry& e : entries) {
    manifest << e.key << '\t' << e.stored.size() << '\t' << e.expanded_size << '\n';
    stored += e.stored.size();
    expanded += e.expanded_size;
  }
  manifest << "total\t" << stored << '\t' << expanded << '\n';
  for (const auto& h : script_hashes) manifest << "script-hash\t" << h << '\n';
  write_if_changed(out_dir / (name + "_assets.txt"), manifest.str());
  // Last: a stamp stands only for outputs that were all written.
  if (!stamp.empty()) write_replacing(stamp, digest);
  std::cout << "embed_assets: " << name << ": compressed " << entries.size() << " files, "
            << expanded << " -> " << stored << " bytes\n";
  return 0;
} catch (const std::exception& e) {
  std::cerr << "embed_assets: " << e.what() << '\n';
  return 1;
}
